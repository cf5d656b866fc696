// Paths as a teacher reads them in the editor's windows and menus.
#pragma once

#include <QString>

// sPath with the home folder written "~": "~/Plurinoms/5e B".
QString HomeShown(const QString& sPath);

// The item of "Fichiers récents" for sPath, numbered iNumber: the file's name
// and its folder, since every lesson's list is a plurinoms.txt of its own
// ("&1 plurinoms.txt — ~/Plurinoms/5e B"); an "&" of the path stays an "&".
QString RecentFileItem(int iNumber, const QString& sPath);
