// Qt's own French texts, for what Qt draws itself and the program names
// nowhere: the Cancel button of the question-count dialog, the right-click menu
// of the edit fields (Undo, Copy, Paste, Select All).
#pragma once

// Installs the French translation of Qt (qtbase_fr from Qt's translations
// directory) into the application, which must exist. Returns
// false, and changes nothing, when the translation is not installed: the
// program then shows Qt's texts in English.
bool InstallQtTranslations();
