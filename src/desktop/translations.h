// Qt's own French texts and formats, for what Qt draws itself and the
// program names nowhere: the Cancel button of the question-count dialog, the
// right-click menu of the edit fields (Undo, Copy, Paste, Select All), the
// file dialogs with their columns.
#pragma once

// Installs the French translation of Qt (qtbase_fr from Qt's translations
// directory) into the application, which must exist, with the few texts
// that Qt 6.4's translation lacks (the type "Folder" of the file dialogs,
// whose context Qt renamed). Returns false, and changes nothing, when the
// translation is not installed: the program then shows Qt's texts in
// English.
bool InstallQtTranslations();

// Makes French the locale of what Qt writes and sorts for the program,
// whatever LANG says: sizes and dates, the file types that the system's
// MIME database names, the units of the page set-up, the order of names
// compared as words (the lessons of the menu). It changes neither the C
// library's locale nor anything that the programs read or write in their
// files, whose numbers and dates never go through the default QLocale.
void UseFrenchLocale();
