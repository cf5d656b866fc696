/*
 * Keeps the list of recent files in settings: each change reads the stored list, edits it by
 * absolute path and writes it back, so the class holds no list of its own.
 */
#include "recentfiles.h"

#include <QFileInfo>

namespace {
const QString sKey = QStringLiteral("fichiersRecents");
}

TRecentFiles::TRecentFiles(QSettings* pSettings)
    : ownSettings(QStringLiteral("plurinoms"), QStringLiteral("plurinoms-listes")),
      settings(pSettings ? *pSettings : ownSettings) {}

QStringList TRecentFiles::Files() const {
    QStringList aFiles = settings.value(sKey).toStringList();
    aFiles.removeAll(QString());
    return aFiles.mid(0, iMost);
}

void TRecentFiles::Add(const QString& sPath) {
    const QString sAbsolute = QFileInfo(sPath).absoluteFilePath();
    QStringList aFiles = Files();
    aFiles.removeAll(sAbsolute);
    aFiles.prepend(sAbsolute);
    // With eight files stored, a new one makes nine and the oldest falls off; one already listed
    // only moves to the front.
    Store(aFiles.mid(0, iMost));
}

void TRecentFiles::Remove(const QString& sPath) {
    QStringList aFiles = Files();
    aFiles.removeAll(QFileInfo(sPath).absoluteFilePath());
    Store(aFiles);
}

void TRecentFiles::Store(const QStringList& aFiles) {
    settings.setValue(sKey, aFiles);
    settings.sync();
}
