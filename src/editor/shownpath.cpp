/*
 * Shortens the home folder in paths and builds menu items from them.
 */
#include "shownpath.h"

#include <QDir>
#include <QFileInfo>

QString HomeShown(const QString& sPath) {
    const QString sHome = QDir::homePath();
    if (sPath == sHome)
        return QStringLiteral("~");
    // The slash keeps "/home/prof2" from matching the home "/home/prof".
    if (sPath.startsWith(sHome + u'/'))
        return QDir::toNativeSeparators(QStringLiteral("~") + sPath.mid(sHome.size()));
    return QDir::toNativeSeparators(sPath);
}

QString RecentFileItem(int iNumber, const QString& sPath) {
    const QFileInfo file(sPath);
    QString sText = file.fileName() + QStringLiteral(" — ") + HomeShown(file.absolutePath());
    // A menu item's "&" marks its key: the path's own are doubled.
    sText.replace(u'&', QStringLiteral("&&"));
    // The path goes in last, so a "%1" in it is not replaced.
    return QStringLiteral("&%1 %2").arg(iNumber).arg(sText);
}
