// A lesson in the desktop's application menu: a desktop entry that starts the
// drill in the lesson's folder, where it reads that folder's list. Folder
// names and titles come from the teacher and end up in a file that a desktop
// launcher runs, so every value is written by the Desktop Entry rules: no
// name can add an argument, a field code or a line to the entry.
#pragma once

#include <QString>

#include <vector>

// The menu entries of one user ($XDG_DATA_HOME/applications, by default
// ~/.local/share/applications) and of every user of the machine.
QString UserApplicationsDir();
QString SystemApplicationsDir();

// A lesson as its entry holds it.
struct TLessonEntry {
    QString File;   // the entry's path
    QString Title;  // the lesson's title, without the program's name before it
    QString Folder; // the lesson's folder, the drill's working directory
    bool FolderGone = false;
};

// The entry's file id, one per folder: the same folder always gets the same
// entry, which a new title replaces.
QString LessonEntryId(const QString& sFolder);

// The text of the entry that starts sDrill in sFolder under the name
// "Plurinoms — sTitle". sFolder and sDrill are absolute paths.
QString LessonEntryText(const QString& sTitle, const QString& sFolder, const QString& sDrill);

// Why sText cannot stand in an entry, in French; empty when it can. Only the
// control characters that no escape writes are refused; a line end, a tab,
// quotes, "%" or ";" are written escaped.
QString EntryValueError(const QString& sText);

// The entry's values as a launcher reads them: the string escapes of the
// Desktop Entry rules (\s, \n, \t, \r, \\) undone.
QString UnescapeEntryValue(const QString& sValue);
// What a string value must be in an entry to read back as sText.
QString EscapeEntryValue(const QString& sText);
// The Exec argument that runs the program sProgram and nothing else: quoted
// where a character would split it or reach a shell, "%" doubled.
QString ExecArgument(const QString& sProgram);

// The drill that the entries start: the one beside the editor (in
// sEditorDir), else the one on PATH; empty with the reason in French.
QString LessonDrill(const QString& sEditorDir, QString& sError);

// Writes the entry of the lesson sFolder into sDir (made when missing),
// readable by every user, and refreshes the desktop's cache of entries where
// update-desktop-database is installed. Checks first that sFolder holds a
// list and that sTitle can stand in an entry. Returns the entry's path, or an
// empty string with the reason in French and what to do; sWithRights, the
// command that does it with the administrator's rights, is that advice when
// the user may not write into sDir.
QString PutLessonInMenu(const QString& sDir, const QString& sTitle, const QString& sFolder,
                        const QString& sDrill, QString& sError, const QString& sWithRights = {});

// The lessons whose entries are in sDir, by title.
std::vector<TLessonEntry> LessonEntries(const QString& sDir);

// Takes the entry of the lesson sFolder out of sDir; false with the reason in
// French, "no such lesson" among them; sWithRights as for PutLessonInMenu.
bool RemoveLessonFromMenu(const QString& sDir, const QString& sFolder, QString& sError,
                          const QString& sWithRights = {});
