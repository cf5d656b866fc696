/*
 * Settles which file to write from a chosen path. What is not an existing folder comes back
 * unchanged, even when a file is there; only a name added here is checked against existing files.
 */
#include "paperfile.h"

#include <QDir>
#include <QFileInfo>

QString PdfFileFor(const QString& sChosen, const QString& sName, QString& sError) {
    const QFileInfo chosen(sChosen);
    if (!chosen.isDir())
        return sChosen;
    const QString sFile = QDir(chosen.absoluteFilePath()).filePath(sName);
    if (QFileInfo::exists(sFile)) {
        sError = QStringLiteral("%1 est un dossier, et «\u00A0%2\u00A0» s'y trouve déjà\u00A0: "
                                "choisissez un nom de fichier")
                     .arg(QDir::toNativeSeparators(chosen.absoluteFilePath()), sName);
        return QString();
    }
    return sFile;
}
