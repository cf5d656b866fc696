/*
 * Turns a failed write into a French sentence in three steps: the state of the path is read, one
 * fault is chosen from it and from Qt's error, and that fault is put into words. The path is read
 * after the failure, so the facts are those of that moment. The steps are separate, so the choice
 * and the wording can each be run on given values without a disk.
 */
#include "filefailure.h"

#include "french.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The nearest folder of sPath that exists: the one a new file or folder
// would be made in.
QString ExistingFolderOf(const QString& sPath) {
    QString sFolder = QFileInfo(sPath).absolutePath();
    // With "/a" alone existing, "/a/b/c/liste.txt" climbs from "/a/b/c" to "/a/b", then "/a". The
    // root test ends the climb where no parent is left.
    while (!QFileInfo(sFolder).exists() && !QDir(sFolder).isRoot())
        sFolder = QFileInfo(sFolder).absolutePath();
    return sFolder;
}

QString Typeset(const QString& s) {
    return QString::fromStdString(FrenchSpaces(s.toStdString()));
}

} // namespace

TPathFacts PathFactsOf(const QString& sPath) {
    const QFileInfo info(sPath);
    TPathFacts facts;
    facts.IsFolder = info.isDir();
    // A file that exists counts as writable only when its folder is writable too.
    facts.Writable = info.exists()
                         ? info.isWritable() && QFileInfo(info.absolutePath()).isWritable()
                         : QFileInfo(ExistingFolderOf(sPath)).isWritable();
    return facts;
}

// The order decides when several causes hold: a folder in the way comes before all else, and a
// full disk before missing rights, so a ResourceError is told as a full disk even where Writable
// is false.
TFileFault WriteFaultOf(const TPathFacts& facts, QFileDevice::FileError error) {
    if (facts.IsFolder)
        return TFileFault::Folder;
    if (error == QFileDevice::ResourceError)
        return TFileFault::DiskFull;
    if (!facts.Writable || error == QFileDevice::PermissionsError)
        return TFileFault::NoRight;
    return TFileFault::Other;
}

QString WriteFailureText(TFileFault fault, const QString& sSystem, const QString& sWithRights) {
    QString s;
    switch (fault) {
    case TFileFault::NoRight:
        s = sWithRights.isEmpty()
                ? QStringLiteral(
                      "vous n'avez pas le droit d'écrire à cet endroit\u00A0: choisissez un "
                      "dossier à vous, ou demandez à l'administrateur de la machine")
                : QStringLiteral("il faut les droits d'administrateur\u00A0: ");
        break;
    case TFileFault::Folder:
        s = QStringLiteral("c'est un dossier, pas un fichier\u00A0: choisissez un autre nom");
        break;
    case TFileFault::DiskFull:
        s = QStringLiteral("le disque est plein\u00A0: libérez de la place, puis recommencez");
        break;
    case TFileFault::Other:
        s = QStringLiteral(
            "le système a refusé l'écriture\u00A0: vérifiez le disque, puis recommencez");
        break;
    }
    // The command is given as it is typed: no typography inside it.
    s = Typeset(s);
    if (fault == TFileFault::NoRight)
        s += sWithRights;
    return sSystem.isEmpty() ? s : s + QStringLiteral(" (") + sSystem + u')';
}

QString WriteFailure(const QString& sPath, QFileDevice::FileError error, const QString& sSystem,
                     const QString& sWithRights) {
    return WriteFailureText(WriteFaultOf(PathFactsOf(sPath), error), sSystem, sWithRights);
}
