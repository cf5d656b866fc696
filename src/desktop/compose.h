// Dead keys and the compose key in every locale. Qt composes them from the
// X compose table of the locale that LC_ALL, LC_CTYPE or LANG names; for a
// locale that has none (a name the system does not know), it finds no table
// and every dead key is lost: ^ then e gives "e". The programs fall back on
// the table of en_US.UTF-8, which holds every accented letter of French.
#pragma once

#include <QString>

// The compose file that the X locale folder sLocaleDir gives the locale
// sLocale, through its locale.alias and compose.dir; empty when it has none.
QString ComposeFileFor(const QString& sLocaleDir, const QString& sLocale);

// The locale whose compose table Qt looks for: LC_ALL, LC_CTYPE or LANG,
// the first that is set and not empty, else "C".
QString ComposeLocale();

// Run before the application object exists. Where Qt would find no compose
// table (no XCOMPOSEFILE, no ~/.XCompose, and none for the locale), points
// XCOMPOSEFILE, which only the compose tables read, to en_US.UTF-8's.
void UseComposeTableThatExists();
