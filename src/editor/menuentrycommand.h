// The editor's command line for the menu, which needs no display, for an
// administrator who puts a lesson in the menu of every user:
//   plurinoms-listes --menu DOSSIER --titre TITRE [--systeme]
//   plurinoms-listes --retirer DOSSIER [--systeme]
#pragma once

#include <QString>
#include <QStringList>

struct TMenuCommand {
    enum TAction { Put, Remove };
    TAction Action = Put;
    QString Folder;
    QString Title;
    bool System = false; // the machine's menu rather than the user's
    QString Error;       // in French, for a command line that cannot be used
};

// Whether aArgs (without the program's name) asks for a menu command rather
// than the window: one of its options stands before any "--".
bool IsMenuCommand(const QStringList& aArgs);

TMenuCommand ParseMenuCommand(const QStringList& aArgs);

// The command line that runs aArgs again with the administrator's rights, as
// a shell reads it: "sudo plurinoms-listes --systeme --titre '5e B' ...".
QString CommandWithRights(const QStringList& aArgs);

// The folder of entries that the command writes into or removes from.
QString MenuCommandDir(const TMenuCommand& command);

// Runs the command without a window and returns the exit status: 0 when
// done, 1 when it failed, 2 for a command line that cannot be used, each
// failure with its message on the standard error.
int RunMenuCommand(int argc, char** argv, const QStringList& aArgs);

// The lines of --help that describe the command.
QString MenuCommandUsage();
