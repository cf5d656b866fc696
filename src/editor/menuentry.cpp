#include "menuentry.h"

#include "filefailure.h"

#include "controlchars.h"
#include "nounlist.h"
#include "tryout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString sIdPrefix = QStringLiteral("org.plurinoms.Plurinoms.Lecon_");
const QString sDesktopSuffix = QStringLiteral(".desktop");
const QString sNamePrefix = QStringLiteral("Plurinoms — ");
// The drill's icon, categories and window class, so that the lesson sits
// beside the drill in the menu and its window is taken for the drill's.
const QString sDrillIcon = QStringLiteral("org.plurinoms.Plurinoms");
const QString sDrillCategories = QStringLiteral("Education;Languages;");
const QString sDrillWindowClass = QStringLiteral("plurinoms");
// Marks the entries that the editor wrote, among those with its prefix.
const QString sLessonKey = QStringLiteral("X-Plurinoms-Lesson");

// The characters that split an Exec argument or mean something to a shell.
const QString sExecReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#`()");

QString AbsoluteFolder(const QString& sFolder) {
    return QDir::cleanPath(QFileInfo(sFolder).absoluteFilePath());
}

// What makes two lessons one: the folder with its links resolved, so that
// a folder reached through a link has one entry, not one a way to it; the
// folder as written once it has gone.
QString FolderKey(const QString& sFolder) {
    const QString sReal = QFileInfo(sFolder).canonicalFilePath();
    return sReal.isEmpty() ? AbsoluteFolder(sFolder) : sReal;
}

// Far beyond an entry the editor writes: a larger file is not read whole.
constexpr qint64 iMostEntryBytes = 64 * 1024;

// The keys of the [Desktop Entry] group, their values unescaped; empty when
// the file has none.
QHash<QString, QString> ReadEntryKeys(const QString& sFile) {
    QHash<QString, QString> aKeys;
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly))
        return aKeys;
    bool bInGroup = false;
    for (const QByteArray& aLine : file.read(iMostEntryBytes).split('\n')) {
        const QString sLine = QString::fromUtf8(aLine);
        if (sLine.startsWith(u'[')) {
            bInGroup = sLine.trimmed() == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype iEquals = sLine.indexOf(u'=');
        if (!bInGroup || sLine.startsWith(u'#') || iEquals < 0)
            continue;
        const QString sKey = sLine.left(iEquals).trimmed();
        // Spaces after "=" are not part of the value; \s writes one.
        qsizetype iValue = iEquals + 1;
        while (iValue < sLine.size() && sLine.at(iValue) == u' ')
            ++iValue;
        aKeys.insert(sKey, UnescapeEntryValue(sLine.mid(iValue)));
    }
    return aKeys;
}

// update-desktop-database, where it is installed, so that a desktop that
// reads its cache of entries sees the new one at once. The entries are
// valid without it, so it is given a few seconds and no more: it reads
// every entry of the folder, and one that never ends (a pipe) would hold
// it.
void RefreshMenuCache(const QString& sDir) {
    const QString sTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (sTool.isEmpty())
        return;
    QProcess tool;
    tool.setProgram(sTool);
    tool.setArguments({QStringLiteral("-q"), QStringLiteral("--"), sDir});
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start();
    if (!tool.waitForFinished(10000))
        tool.kill();
    tool.waitForFinished(1000);
}

QString FolderError(const QString& sFolder) {
    const QFileInfo folder(sFolder);
    if (!folder.exists())
        return QStringLiteral("le dossier «\u00A0%1\u00A0» n'existe pas").arg(sFolder);
    if (!folder.isDir())
        return QStringLiteral("«\u00A0%1\u00A0» n'est pas un dossier").arg(sFolder);
    const QFileInfo list(QDir(sFolder).filePath(QString::fromLatin1(sNounsFileName)));
    if (!list.isFile() || !list.isReadable())
        return QStringLiteral("le dossier «\u00A0%1\u00A0» n'a pas de liste %2 lisible")
            .arg(sFolder, list.fileName());
    return QString();
}

} // namespace

QString UserApplicationsDir() {
    // A relative XDG_DATA_HOME is not one: the base directory rules say to
    // ignore it, and the desktop's menu would not read that folder.
    QString sData = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(sData))
        sData = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(sData).filePath(QStringLiteral("applications"));
}

QString SystemApplicationsDir() {
    return QStringLiteral("/usr/local/share/applications");
}

QString LessonEntryId(const QString& sFolder) {
    const QByteArray aHash =
        QCryptographicHash::hash(FolderKey(sFolder).toUtf8(), QCryptographicHash::Sha256);
    return sIdPrefix + QString::fromLatin1(aHash.toHex().left(16)) + sDesktopSuffix;
}

QString EntryValueError(const QString& sText) {
    for (const QChar c : sText) {
        const bool bEscaped = c == u'\n' || c == u'\t' || c == u'\r';
        if (IsControlCharacter(c) && !bEscaped)
            return QStringLiteral("«\u00A0%1\u00A0» contient un caractère de contrôle (U+%2)")
                .arg(QString(sText).replace(c, u'?'))
                .arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    }
    return QString();
}

QString EscapeEntryValue(const QString& sText) {
    QString sValue;
    for (qsizetype i = 0; i < sText.size(); ++i) {
        const QChar c = sText.at(i);
        if (c == u'\\')
            sValue += QStringLiteral("\\\\");
        else if (c == u'\n')
            sValue += QStringLiteral("\\n");
        else if (c == u'\t')
            sValue += QStringLiteral("\\t");
        else if (c == u'\r')
            sValue += QStringLiteral("\\r");
        else if (c == u' ' && (i == 0 || i == sText.size() - 1))
            sValue += QStringLiteral("\\s"); // a reader drops the spaces around a value
        else
            sValue += c;
    }
    return sValue;
}

QString UnescapeEntryValue(const QString& sValue) {
    QString sText;
    for (qsizetype i = 0; i < sValue.size(); ++i) {
        const QChar c = sValue.at(i);
        if (c != u'\\' || i + 1 == sValue.size()) {
            sText += c;
            continue;
        }
        const QChar cNext = sValue.at(++i);
        if (cNext == u's')
            sText += u' ';
        else if (cNext == u'n')
            sText += u'\n';
        else if (cNext == u't')
            sText += u'\t';
        else if (cNext == u'r')
            sText += u'\r';
        else if (cNext == u'\\')
            sText += u'\\';
        else
            sText += c + QString(cNext);
    }
    return sText;
}

QString ExecArgument(const QString& sProgram) {
    QString sArgument = sProgram;
    if (std::any_of(sProgram.cbegin(), sProgram.cend(),
                    [](QChar c) { return sExecReserved.contains(c); })) {
        sArgument.clear();
        for (const QChar c : sProgram) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                sArgument += u'\\';
            sArgument += c;
        }
        sArgument = u'"' + sArgument + u'"';
    }
    // A field code (%f, %u...) would be replaced by the launcher.
    sArgument.replace(u'%', QStringLiteral("%%"));
    return sArgument;
}

QString LessonEntryText(const QString& sTitle, const QString& sFolder, const QString& sDrill) {
    const auto line = [](const QString& sKey, const QString& sValue) {
        return sKey + u'=' + sValue + u'\n';
    };
    return QStringLiteral("[Desktop Entry]\n") +
           line(QStringLiteral("Type"), QStringLiteral("Application")) +
           line(QStringLiteral("Name"), EscapeEntryValue(sNamePrefix + sTitle)) +
           line(QStringLiteral("Comment"), QStringLiteral("Exercice du pluriel des noms")) +
           line(QStringLiteral("Exec"), EscapeEntryValue(ExecArgument(sDrill))) +
           line(QStringLiteral("Path"), EscapeEntryValue(AbsoluteFolder(sFolder))) +
           line(QStringLiteral("Icon"), sDrillIcon) +
           line(QStringLiteral("Terminal"), QStringLiteral("false")) +
           line(QStringLiteral("Categories"), sDrillCategories) +
           line(QStringLiteral("StartupWMClass"), sDrillWindowClass) +
           line(sLessonKey, QStringLiteral("true"));
}

QString LessonDrill(const QString& sEditorDir, QString& sError) {
    const QString sDrill = FindDrill(sEditorDir);
    if (sDrill.isEmpty())
        sError = DrillNotFoundReason();
    return sDrill;
}

QString PutLessonInMenu(const QString& sDir, const QString& sTitleIn, const QString& sFolder,
                        const QString& sDrill, QString& sError, const QString& sWithRights) {
    const QString sTitle = sTitleIn.trimmed();
    const QString sPath = AbsoluteFolder(sFolder);
    if (sTitle.isEmpty())
        sError = QStringLiteral("la leçon n'a pas de titre");
    else if (sDrill.contains(u'%'))
        // Written %%, as the rules say, but the launchers of GLib look for a
        // program of that name before they read the %% as one %.
        sError = QStringLiteral(
                     "le chemin du programme d'exercice «\u00A0%1\u00A0» contient «\u00A0%\u00A0», "
                     "qu'un lanceur de menu ne sait pas lire")
                     .arg(sDrill);
    else if (sError = EntryValueError(sTitle); sError.isEmpty())
        if (sError = EntryValueError(sPath); sError.isEmpty())
            if (sError = EntryValueError(sDrill); sError.isEmpty())
                sError = FolderError(sPath);
    if (!sError.isEmpty())
        return QString();
    if (!QDir().mkpath(sDir)) {
        sError =
            QStringLiteral("impossible de créer le dossier des menus «\u00A0%1\u00A0»\u00A0: %2")
                .arg(sDir, WriteFailure(sDir, QFileDevice::UnspecifiedError, {}, sWithRights));
        return QString();
    }
    const QString sFile = QDir(sDir).filePath(LessonEntryId(sPath));
    QSaveFile file(sFile);
    const QByteArray aText = LessonEntryText(sTitle, sPath, sDrill).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(aText) != aText.size() ||
        // Every user's menu reads the entries of the machine's folder.
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther) ||
        !file.commit()) {
        sError =
            QStringLiteral("impossible d'écrire «\u00A0%1\u00A0»\u00A0: %2")
                .arg(sFile, WriteFailure(sFile, file.error(), file.errorString(), sWithRights));
        return QString();
    }
    RefreshMenuCache(sDir);
    return sFile;
}

std::vector<TLessonEntry> LessonEntries(const QString& sDir) {
    std::vector<TLessonEntry> aEntries;
    const QFileInfoList aFiles =
        QDir(sDir).entryInfoList({sIdPrefix + u'*' + sDesktopSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : aFiles) {
        const QHash<QString, QString> aKeys = ReadEntryKeys(file.filePath());
        if (aKeys.value(sLessonKey) != QLatin1String("true"))
            continue;
        TLessonEntry entry;
        entry.File = file.filePath();
        entry.Title = aKeys.value(QStringLiteral("Name"));
        if (entry.Title.startsWith(sNamePrefix))
            entry.Title.remove(0, sNamePrefix.size());
        entry.Folder = aKeys.value(QStringLiteral("Path"));
        entry.FolderGone = !QFileInfo(entry.Folder).isDir();
        aEntries.push_back(entry);
    }
    std::stable_sort(aEntries.begin(), aEntries.end(),
                     [](const TLessonEntry& a, const TLessonEntry& b) {
                         return QString::localeAwareCompare(a.Title, b.Title) < 0;
                     });
    return aEntries;
}

bool RemoveLessonFromMenu(const QString& sDir, const QString& sFolder, QString& sError,
                          const QString& sWithRights) {
    const QString sPath = AbsoluteFolder(sFolder);
    const QString sKey = FolderKey(sFolder);
    QStringList aFiles;
    // The entry was written under the folder's id; one whose file was renamed
    // is still found by its folder.
    for (const TLessonEntry& entry : LessonEntries(sDir))
        if (FolderKey(entry.Folder) == sKey)
            aFiles << entry.File;
    if (aFiles.isEmpty()) {
        sError = QStringLiteral("aucune leçon du dossier «\u00A0%1\u00A0» n'est dans le menu (%2)")
                     .arg(sPath, sDir);
        return false;
    }
    for (const QString& sFile : aFiles) {
        QFile file(sFile);
        if (!file.remove()) {
            sError =
                QStringLiteral("impossible de retirer «\u00A0%1\u00A0»\u00A0: %2")
                    .arg(sFile, WriteFailure(sFile, file.error(), file.errorString(), sWithRights));
            return false;
        }
    }
    RefreshMenuCache(sDir);
    return true;
}
