/*
 * Turns the menu options of the command line into a change of an application menu, with no window.
 * RunMenuCommand parses the arguments into a TMenuCommand, whose Error, when set, ends the run
 * before anything is touched; otherwise it picks the folder of entries and hands the work to the
 * functions of menuentry.h. These return a reason in French, which Say prints after the program's
 * name. For the machine's menu, the same arguments are also quoted again into a sudo command that
 * the failure message can offer.
 */
#include "menuentrycommand.h"

#include "menuentry.h"
#include "toolkit.h"

#include "nounlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

const QString sMenu = QStringLiteral("--menu");
const QString sRemove = QStringLiteral("--retirer");
const QString sTitle = QStringLiteral("--titre");
const QString sSystem = QStringLiteral("--systeme");

// The text is converted to the locale's 8-bit encoding, since a terminal reads that and not
// QString's UTF-16; the temporary bytes live until fputs returns.
void Say(std::FILE* pStream, const QString& sText) {
    std::fputs(
        (QStringLiteral("plurinoms-listes\u00A0: ") + sText + u'\n').toLocal8Bit().constData(),
        pStream);
}

// Whether every user can enter sFolder and read its list, as the drill
// started from the machine's menu must.
bool ReadableByAll(const QString& sFolder) {
    const QFileInfo folder(sFolder);
    const QFileInfo list(QDir(sFolder).filePath(QString::fromLatin1(sNounsFileName)));
    // On a folder, the execute bit is the right to enter it: without it the list could not be
    // opened, however readable the list itself is.
    return folder.permissions().testFlags(QFileDevice::ReadOther | QFileDevice::ExeOther) &&
           list.permissions().testFlag(QFileDevice::ReadOther);
}

// sArg as one word of a shell: in single quotes unless it needs none.
QString ShellWord(const QString& sArg) {
    static const QString sPlain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./=+,:@");
    // An empty argument must be quoted too, or the shell would drop it and the next word would
    // take its place as the value.
    if (!sArg.isEmpty() &&
        std::all_of(sArg.begin(), sArg.end(), [](QChar c) { return sPlain.contains(c); }))
        return sArg;
    QString sQuoted = sArg;
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: l'eau becomes 'l'\''eau'.
    sQuoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + sQuoted + u'\'';
}

} // namespace

// The first two words are fixed and need no quoting; each argument goes through ShellWord, so that
// a shell splits the line back into the same arguments: the title 5e B is written '5e B' and stays
// one word.
QString CommandWithRights(const QStringList& aArgs) {
    QStringList aWords = {QStringLiteral("sudo"), QStringLiteral("plurinoms-listes")};
    for (const QString& sArg : aArgs)
        aWords << ShellWord(sArg);
    return aWords.join(u' ');
}

bool IsMenuCommand(const QStringList& aArgs) {
    for (const QString& sArg : aArgs) {
        // After "--" an argument is a plain name, even one spelled like an option, so the search
        // ends there.
        if (sArg == QLatin1String("--"))
            return false;
        if (sArg == sMenu || sArg == sRemove || sArg == sTitle || sArg == sSystem)
            return true;
    }
    return false;
}

// Reads the arguments from left to right, stopping at the first error, then checks that what was
// read makes one complete command. The flags bAction and bTitle record that an option was given,
// whatever its value, so an empty title counts as given here. A caller must look at Error before
// using the other fields, which may be half filled.
TMenuCommand ParseMenuCommand(const QStringList& aArgs) {
    TMenuCommand command;
    bool bAction = false, bTitle = false;
    for (qsizetype i = 0; i < aArgs.size() && command.Error.isEmpty(); ++i) {
        const QString& sArg = aArgs.at(i);
        // The only option without a value, so it is handled before the test for a following
        // argument; it may stand anywhere and be repeated.
        if (sArg == sSystem) {
            command.System = true;
            continue;
        }
        if (sArg != sMenu && sArg != sRemove && sArg != sTitle) {
            command.Error = QStringLiteral("«\u00A0%1\u00A0» n'a pas sa place ici").arg(sArg);
            break;
        }
        if (i + 1 == aArgs.size()) {
            command.Error = QStringLiteral("%1 demande un argument").arg(sArg);
            break;
        }
        // The value is taken as it stands, even when it looks like an option, and the index moves
        // past it: in "--menu A --titre B", i goes from 0 to 1 here and the loop resumes at 2.
        const QString& sValue = aArgs.at(++i);
        if (sArg == sTitle) {
            if (bTitle)
                command.Error = QStringLiteral("un seul titre à la fois");
            command.Title = sValue;
            bTitle = true;
        } else {
            // One flag serves both actions, so two folders are refused as well as a --menu
            // together with a --retirer.
            if (bAction)
                command.Error = QStringLiteral("une seule leçon à la fois, mise dans le menu "
                                               "ou retirée");
            command.Action = sArg == sMenu ? TMenuCommand::Put : TMenuCommand::Remove;
            command.Folder = sValue;
            bAction = true;
        }
    }
    // An error from the loop is kept: the checks below would replace it with a less exact one,
    // such as a missing option that was never reached.
    if (!command.Error.isEmpty())
        return command;
    if (!bAction)
        command.Error = QStringLiteral("%1 ou %2 manque").arg(sMenu, sRemove);
    else if (command.Action == TMenuCommand::Put && !bTitle)
        command.Error = QStringLiteral("%1 demande un titre (%2 TITRE)").arg(sMenu, sTitle);
    else if (command.Action == TMenuCommand::Remove && bTitle)
        command.Error = QStringLiteral("%1 ne prend pas de titre").arg(sRemove);
    else if (command.Folder.isEmpty())
        command.Error = QStringLiteral("le dossier de la leçon est vide");
    return command;
}

QString MenuCommandDir(const TMenuCommand& command) {
    return command.System ? SystemApplicationsDir() : UserApplicationsDir();
}

// The steps go from the cheapest to the one that writes: parse, find the drill, put the entry. A
// removal needs no drill and returns before the search for it, so a lesson can be taken out even
// where the drill is not found.
int RunMenuCommand(int argc, char** argv, const QStringList& aArgs) {
    const TMenuCommand command = ParseMenuCommand(aArgs);
    if (!command.Error.isEmpty()) {
        Say(stderr, command.Error);
        std::fputs(MenuCommandUsage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    // No window, so no display: the core application alone.
    TToolkitArguments toolkitArgs(argc, argv);
    // Must exist before applicationDirPath is called below, which needs the application object to
    // find the program's folder.
    QCoreApplication app(toolkitArgs.Count(), toolkitArgs.Values());
    const QString sDir = MenuCommandDir(command);
    QString sError;
    // Only the machine's menu is the administrator's: sudo would put a lesson
    // in the menu of root for the user's own.
    const QString sWithRights = command.System ? CommandWithRights(aArgs) : QString();
    if (command.Action == TMenuCommand::Remove) {
        if (!RemoveLessonFromMenu(sDir, command.Folder, sError, sWithRights)) {
            Say(stderr, sError);
            return 1;
        }
        Say(stdout, QStringLiteral("la leçon du dossier «\u00A0%1\u00A0» est retirée du menu.")
                        .arg(command.Folder));
        return 0;
    }
    const QString sDrill = LessonDrill(QCoreApplication::applicationDirPath(), sError);
    if (sDrill.isEmpty()) {
        Say(stderr, sError);
        return 1;
    }
    const QString sEntry =
        PutLessonInMenu(sDir, command.Title, command.Folder, sDrill, sError, sWithRights);
    if (sEntry.isEmpty()) {
        Say(stderr, sError);
        return 1;
    }
    Say(stdout, QStringLiteral("la leçon «\u00A0%1\u00A0» est dans le menu\u00A0: %2")
                    .arg(command.Title.trimmed(), sEntry));
    // Only a warning: the entry is written by now, so the status stays 0. The user's own menu
    // needs no such check, as other users do not see it.
    if (command.System && !ReadableByAll(command.Folder))
        Say(stderr,
            QStringLiteral(
                "attention\u00A0: le dossier «\u00A0%1\u00A0» ou sa liste n'est pas lisible "
                "par tous les utilisateurs, à qui l'exercice ne montrera rien")
                .arg(command.Folder));
    return 0;
}

QString MenuCommandUsage() {
    return QStringLiteral(
               "\n"
               "       plurinoms-listes --menu DOSSIER --titre TITRE [--systeme]\n"
               "       plurinoms-listes --retirer DOSSIER [--systeme]\n"
               "Met dans le menu des applications, ou en retire, la leçon du DOSSIER (qui "
               "contient\n"
               "sa liste plurinoms.txt)\u00A0: l'entrée «\u00A0Plurinoms — TITRE\u00A0» lance "
               "l'exercice dans ce\n"
               "dossier. Sans fenêtre ni écran.\n"
               "\n"
               "  --menu DOSSIER    met la leçon du DOSSIER dans le menu\n"
               "  --titre TITRE     le titre de la leçon dans le menu\n"
               "  --retirer DOSSIER retire la leçon du DOSSIER du menu\n"
               "  --systeme         le menu de tous les utilisateurs (%1)\n"
               "                    au lieu de celui de l'utilisateur\n")
        .arg(SystemApplicationsDir());
}
