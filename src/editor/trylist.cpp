// "Essayer la liste": the list saved, then the drill started on it, in the
// list's folder, where it reads plurinoms.txt and the help texts.
#include "listes.h"

#include "nounlist.h"
#include "tryout.h"

#include <QDir>
#include <QFileInfo>

// The steps run from the least lasting to the most: questions about the rows come before anything
// is written, the list reaches the disk before its folder is looked at, and the drill starts last.
// Each early return leaves the earlier steps done, so a list already saved stays saved.
void TfListes::mFileTryClick(QObject* /*Sender*/) {
    if (AskAboutRows(doc, NounRows(doc), QStringLiteral("de la liste")) != TFindingsAnswer::GoOn)
        return;
    const QString sListName = QString::fromLatin1(sNounsFileName);
    if (sPath.isEmpty() || !stack.isClean()) {
        mFileSaveClick(this);
        // The save call's outcome is read from the state it leaves: a path still empty or a stack
        // still not clean means nothing usable is on disk, and the drill would read an old list or
        // none.
        if (sPath.isEmpty() || !stack.isClean())
            return;
    }
    const QFileInfo list(sPath);
    // Taken once for all the steps below; it stays right after a save under the other name, since
    // sTarget lies in this same folder.
    const QString sFolder = list.absolutePath();
    // The drill reads no other name: the list is saved under it, in the same
    // folder, at the teacher's word.
    if (list.fileName() != sListName) {
        const QString sTarget = QDir(sFolder).filePath(sListName);
        const bool bThere = QFileInfo::exists(sTarget);
        // The three texts go in through one arg call, so a "%1" inside the file's own name is not
        // taken for a place to fill.
        const auto answer =
            Ask(QMessageBox::Question,
                QStringLiteral(
                    "Le programme d'exercice lit toujours la liste %1 de son dossier, et "
                    "celle-ci s'appelle «\u00A0%2\u00A0».\n\nL'enregistrer sous %1 dans ce dossier "
                    "pour l'essayer\u00A0? L'éditeur continuera sur ce fichier.%3")
                    .arg(sListName, list.fileName(),
                         bThere ? QStringLiteral(" Le fichier %1 qui s'y trouve sera remplacé.")
                                      .arg(sListName)
                                : QString()),
                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
        if (answer != QMessageBox::Save || !SaveFile(sTarget))
            return;
    }
    // Looked up only now, when the list has a folder for certain. "No" goes on without the texts,
    // while "Cancel" gives up the start.
    const QStringList aMissing = MissingHelpTexts(sFolder);
    if (!aMissing.isEmpty()) {
        const auto answer =
            Ask(QMessageBox::Question,
                QStringLiteral(
                    "Le dossier de la liste n'a pas les textes d'aide que le programme "
                    "d'exercice affiche (%1).\n\nY copier ceux fournis avec Plurinoms\u00A0?")
                    .arg(aMissing.join(QStringLiteral(", "))),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel)
            return;
        QString sError;
        // A failed copy is told but does not return: the drill is still started.
        if (answer == QMessageBox::Yes && !CopyHelpTexts(sFolder, aMissing, sError))
            Tell(QMessageBox::Warning,
                 QStringLiteral("Les textes d'aide n'ont pas été copiés\u00A0: ") + sError +
                     QStringLiteral("."));
    }
    const QString sDrill = FindDrill(sDrillDir);
    if (sDrill.isEmpty()) {
        QString sReason = DrillNotFoundReason();
        // The reason is worded to follow a colon, so its first letter is raised here to open a
        // sentence: "le programme" becomes "Le programme".
        sReason[0] = sReason.at(0).toUpper();
        Tell(QMessageBox::Warning, sReason + QStringLiteral("."));
        return;
    }
    QString sError;
    if (!StartDrill(sDrill, sFolder, sError)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Le programme d'exercice n'a pas démarré\u00A0: %1.").arg(sError));
        return;
    }
    ShowStatus(QStringLiteral("Le programme d'exercice est lancé sur «\u00A0%1\u00A0».")
                   .arg(QDir::toNativeSeparators(QDir(sFolder).filePath(sListName))));
}
