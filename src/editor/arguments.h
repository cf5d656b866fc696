// The editor's command line: plurinoms-listes [FICHIER].
#pragma once

#include <QString>
#include <QStringList>

struct TEditorArguments {
    bool Help = false;
    QString File;  // empty: a new list
    QString Error; // in French, for a command line that cannot be used
};

// aArgs without the program's name. "--" ends the options, so that a file
// whose name begins with "-" can be named.
TEditorArguments ParseEditorArguments(const QStringList& aArgs);

// The text of --help.
QString EditorUsage();
