#include "compose.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>

namespace {

// The X locale folder, as the compose tables look it up.
QString LocaleDir() {
    const QString sDir = qEnvironmentVariable("XLOCALEDIR");
    return sDir.isEmpty() ? QStringLiteral("/usr/share/X11/locale") : sDir;
}

// The entry of sName in the table sFile of lines "left right" (a colon may
// end the left one): the right side of the line whose left side is sName,
// or with bRightToLeft the left side of the line whose right side is.
QString Lookup(const QString& sFile, const QString& sName, bool bRightToLeft) {
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    QString sLine;
    while (in.readLineInto(&sLine)) {
        const QString sTrimmed = sLine.trimmed();
        if (sTrimmed.isEmpty() || sTrimmed.startsWith(u'#'))
            continue;
        const QStringList aWords = sTrimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                       .join(QLatin1Char('\t'))
                                       .split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (aWords.size() < 2)
            continue;
        QString sLeft = aWords[0];
        if (sLeft.endsWith(u':'))
            sLeft.chop(1);
        const QString& sRight = aWords[1];
        if (bRightToLeft ? sRight == sName : sLeft == sName)
            return bRightToLeft ? sLeft : sRight;
    }
    return QString();
}

bool IsFile(const QString& sPath) {
    return !sPath.isEmpty() && QFileInfo(sPath).isFile();
}

} // namespace

QString ComposeFileFor(const QString& sLocaleDir, const QString& sLocale) {
    const QDir dir(sLocaleDir);
    QString sName = Lookup(dir.filePath(QStringLiteral("locale.alias")), sLocale, false);
    if (sName.isEmpty())
        sName = sLocale;
    // The C locale has the table of en_US.UTF-8.
    if (sName == QLatin1String("C") || sName == QLatin1String("POSIX"))
        sName = QStringLiteral("en_US.UTF-8");
    const QString sFile = Lookup(dir.filePath(QStringLiteral("compose.dir")), sName, true);
    if (sFile.isEmpty())
        return QString();
    const QString sPath = QDir::isAbsolutePath(sFile) ? sFile : dir.filePath(sFile);
    return IsFile(sPath) ? sPath : QString();
}

QString ComposeLocale() {
    for (const char* sVariable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString sValue = qEnvironmentVariable(sVariable);
        if (!sValue.isEmpty())
            return sValue;
    }
    return QStringLiteral("C");
}

void UseComposeTableThatExists() {
    if (!qEnvironmentVariableIsEmpty("XCOMPOSEFILE"))
        return;
    // The user's own table wins over any locale's.
    const QString sHome = QDir::homePath();
    const QString sConfig =
        qEnvironmentVariable("XDG_CONFIG_HOME", sHome + QStringLiteral("/.config"));
    if (IsFile(sHome + QStringLiteral("/.XCompose")) ||
        IsFile(sConfig + QStringLiteral("/XCompose")))
        return;
    const QString sDir = LocaleDir();
    if (!ComposeFileFor(sDir, ComposeLocale()).isEmpty())
        return;
    const QString sFallback = ComposeFileFor(sDir, QStringLiteral("en_US.UTF-8"));
    if (!sFallback.isEmpty())
        qputenv("XCOMPOSEFILE", QFile::encodeName(sFallback));
}
