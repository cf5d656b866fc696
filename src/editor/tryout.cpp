/*
 * Finds the drill's program, fills its working folder with the help texts it shows, and starts it
 * detached there. The functions share no state: the caller passes the path from FindDrill to
 * StartDrill, and the names from MissingHelpTexts to CopyHelpTexts. Failures come back as an empty
 * path, or as false with sError set.
 */
#include "tryout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
const QString sDrillName = QStringLiteral("plurinoms");
}

QString FindDrill(const QString& sOwnDir) {
    const QFileInfo beside(QDir(sOwnDir).filePath(sDrillName));
    // isFile keeps out a folder of the same name, which can also count as executable.
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(sDrillName);
}

QString DrillNotFoundReason() {
    return QStringLiteral("le programme d'exercice plurinoms est introuvable, ni à côté de cet "
                          "éditeur ni dans le chemin des programmes (PATH)");
}

QStringList MissingHelpTexts(const QString& sFolder) {
    QStringList aMissing;
    for (const QString& sName : aHelpFileNames)
        if (!QFileInfo::exists(QDir(sFolder).filePath(sName)))
            aMissing << sName;
    return aMissing;
}

bool CopyHelpTexts(const QString& sFolder, const QStringList& aNames, QString& sError) {
    for (const QString& sName : aNames) {
        const QString sTarget = QDir(sFolder).filePath(sName);
        // QFile::copy refuses an existing target, so without this test a file that appeared since
        // the check would count as a failure.
        if (QFileInfo::exists(sTarget))
            continue;
        QFile shipped(QStringLiteral(":/data/") + sName);
        if (!shipped.copy(sTarget)) {
            sError = QStringLiteral("impossible de copier %1 dans ce dossier\u00A0: %2")
                         .arg(sName, shipped.errorString());
            // Stops at the first failure; the texts copied before it stay in the folder.
            return false;
        }
        // A copy out of the resources is read-only, as they are.
        QFile::setPermissions(sTarget, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return true;
}

bool StartDrill(const QString& sDrill, const QString& sFolder, QString& sError) {
    QProcess drill;
    drill.setProgram(sDrill);
    drill.setWorkingDirectory(sFolder);
    drill.setStandardInputFile(QProcess::nullDevice());
    // Detached, the drill survives the end of this local QProcess, whose destructor would kill a
    // child begun with start().
    if (!drill.startDetached()) {
        sError = drill.errorString();
        return false;
    }
    return true;
}
