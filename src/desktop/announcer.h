// What a screen reader hears of news that is not where the focus is. A
// screen reader follows the focus and speaks the control that gets it; it
// does not speak a field that changes elsewhere in the window, nor a status
// bar. So news also goes out as a notification: an accessible object of the
// window that is never drawn and that screen readers speak when it shows.
// One step sends one notification: a second one right after it would make
// the screen reader drop the first, since each one interrupts the speech.
#pragma once

#include <QString>

class QWidget;

// Speaks sMessage now, as a notification of pWindow's.
void Announce(QWidget& window, const QString& sMessage);

// Speaks sMessage once the window is the active one, its own focus told
// first: now when it is, else when the dialog or menu over it has closed
// and the window has the keyboard again. A message that waits gives way to
// a later one.
void AnnounceWhenActive(QWidget& window, const QString& sMessage);
