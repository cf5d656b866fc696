#include "listfile.h"

#include "checklist.h"
#include "filefailure.h"
#include "nounlist.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QByteArray HashOf(std::string_view sBytes) {
    return QCryptographicHash::hash(QByteArrayView(sBytes.data(), qsizetype(sBytes.size())),
                                    QCryptographicHash::Sha256);
}

} // namespace

TDiskStamp StampOf(const QString& sPath, std::string_view sBytes) {
    const QFileInfo info(sPath);
    TDiskStamp stamp;
    stamp.Exists = info.exists();
    stamp.Size = qint64(sBytes.size());
    stamp.Hash = HashOf(sBytes);
    return stamp;
}

bool ChangedOnDisk(const QString& sPath, const TDiskStamp& stamp) {
    const QFileInfo info(sPath);
    if (!info.exists())
        return false;
    if (!stamp.Exists)
        return true;
    if (info.size() != stamp.Size)
        return true;
    // The size alone does not tell, nor the time: the bytes do.
    std::string sBytes;
    QString sError;
    return !ReadListFile(sPath, sBytes, sError) || HashOf(sBytes) != stamp.Hash;
}

bool ReadListFile(const QString& sPath, std::string& sBytes, QString& sError) {
    try {
        ReadFileBytes(QFile::encodeName(sPath).toStdString(), sBytes);
    } catch (const ENounsError& e) {
        // A failed read hands back an empty sBytes, not part of a file.
        sBytes.clear();
        sError = QString::fromStdString(FrenchReadError(e.what()));
        return false;
    }
    return true;
}

bool WriteListFile(const QString& sPath, std::string_view sBytes, QString& sError) {
    QSaveFile file(sPath);
    const auto failed = [&] { sError = WriteFailure(sPath, file.error(), file.errorString()); };
    if (!file.open(QIODevice::WriteOnly)) {
        failed();
        return false;
    }
    const auto iBytes = qint64(sBytes.size());
    // commit() renames the file over the old one even when the flush of
    // its buffer failed (a full disk, a quota): the flush is checked first.
    if (file.write(sBytes.data(), iBytes) != iBytes || !file.flush()) {
        failed();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        failed();
        return false;
    }
    return true;
}
