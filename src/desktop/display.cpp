/*
 * Creates the application object while standard error goes to a temporary file and a message
 * handler watches for Qt's fatal message. If the creation returns, the held output is copied to
 * the real standard error. If a fatal message comes, the handler puts standard error back, prints
 * one line and ends the process. That line is chosen from the environment's settings and the keys
 * of the installed platform plugins. A message handler takes no data of its own, so the program
 * name, the saved descriptor and the previous handler reach it through variables of the file,
 * which serve one creation at a time.
 */
#include "display.h"

#include "guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// The platforms that QT_QPA_PLATFORM asks for, in Qt's form
// "name[:options][;name...]", without their options.
QStringList AskedPlatforms(const QString& sPlatform) {
    // The order asked for is kept: "Wayland:x;xcb" gives "wayland", "xcb".
    QStringList aNames;
    for (const QString& sEntry : sPlatform.split(u';', Qt::SkipEmptyParts))
        aNames << sEntry.section(u':', 0, 0).trimmed().toLower();
    // An entry such as ":x" has no name. Without this, it would count as a platform asked for, and
    // callers take an empty list to mean that none was.
    aNames.removeAll(QString());
    return aNames;
}

// A prefix test, so that a name such as "wayland-egl" counts too. It expects lower case, as
// AskedPlatforms gives it.
bool IsWayland(const QString& sName) {
    return sName.startsWith(QLatin1String("wayland"));
}

// The file that standard error goes to while the application is created,
// and where it went before; -1 outside CreateOnDisplay.
int iSavedStderr = -1;
// Null when no temporary file could be made; standard error then stays where it is.
std::FILE* pHeldStderr = nullptr;
QString sCreatingProgram;
QtMessageHandler fnPreviousHandler = nullptr;

// Does nothing unless standard error is diverted, so the handler and CreateOnDisplay can both call
// it. The flush comes before dup2 so that text still buffered goes to the temporary file and not
// to the real standard error.
void RestoreStderr() {
    if (iSavedStderr < 0)
        return;
    std::fflush(stderr);
    dup2(iSavedStderr, STDERR_FILENO);
    close(iSavedStderr);
    iSavedStderr = -1;
}

void OnCreationMessage(QtMsgType type, const QMessageLogContext& context, const QString& sMessage) {
    // Other messages go on as before; what they write to standard error lands in the held file and
    // shows after the creation.
    if (type != QtFatalMsg) {
        if (fnPreviousHandler)
            fnPreviousHandler(type, context, sMessage);
        else
            std::fprintf(stderr, "%s\n",
                         qFormatLogMessage(type, context, sMessage).toLocal8Bit().constData());
        return;
    }
    // The only fatal message of the creation is Qt's "no Qt platform plugin
    // could be initialized".
    RestoreStderr();
    // Standard error must be the real one by now, or the line would go into the temporary file.
    // What that file holds is not copied on this path, so the line stands alone.
    const QString sLine =
        NoDisplayLine(sCreatingProgram, DisplaySettingFromEnvironment(), InstalledPlatforms());
    std::fprintf(stderr, "%s\n", sLine.toLocal8Bit().constData());
    // Must not return: Qt aborts the process once the handler of a fatal message comes back.
    TerminateProgram(1);
}

} // namespace

TDisplaySetting DisplaySettingFromEnvironment() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QStringList InstalledPlatforms() {
    QStringList aFolders = QCoreApplication::libraryPaths();
    for (QString& sFolder : aFolders)
        sFolder += QLatin1String("/platforms");
    // This folder holds the plugins directly, so it is added after the loop that appends
    // "/platforms".
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        aFolders.prepend(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList aKeys;
    for (const QString& sFolder : aFolders) {
        // A folder that does not exist lists no files, and a file that is no Qt plugin has no
        // metadata: neither adds a key.
        const QDir folder(sFolder);
        for (const QString& sFile : folder.entryList(QDir::Files)) {
            // The plugin's metadata, read from the file without loading it.
            const QJsonObject metaData = QPluginLoader(folder.filePath(sFile))
                                             .metaData()
                                             .value(QLatin1String("MetaData"))
                                             .toObject();
            // One plugin may answer to several keys. They are put in lower case to compare with
            // the names from AskedPlatforms.
            for (const QJsonValue& key : metaData.value(QLatin1String("Keys")).toArray())
                aKeys << key.toString().toLower();
        }
    }
    aKeys.removeDuplicates();
    return aKeys;
}

// The cases go from the most specific to the most general, and the first that fits returns: no
// asked platform installed, Wayland alone asked for, an X11 display named, nothing found. With
// "wayland;xcb" and xcb alone installed, one asked platform is there and not all are Wayland, so
// DISPLAY decides the line.
QString NoDisplayLine(const QString& sProgram, const TDisplaySetting& setting,
                      const QStringList& aInstalled) {
    const QString sStart = sProgram + QStringLiteral("\u00A0: ");
    const QStringList aAsked = AskedPlatforms(setting.sPlatform);
    // With nothing asked for, no plugin can be missing: this starts true and skips both lines
    // about plugins.
    bool bAnyInstalled = aAsked.isEmpty();
    bool bWaylandAsked = false;
    for (const QString& sName : aAsked) {
        bAnyInstalled = bAnyInstalled || aInstalled.contains(sName);
        bWaylandAsked = bWaylandAsked || IsWayland(sName);
    }
    const QString sAsked = QStringLiteral("QT_QPA_PLATFORM=") + setting.sPlatform;
    if (!bAnyInstalled && bWaylandAsked)
        return sStart + sAsked +
               QStringLiteral(" demande Wayland, mais le module Wayland de Qt n'est pas "
                              "installé\u00A0: installez le paquet qt6-wayland, ou retirez "
                              "QT_QPA_PLATFORM pour passer par X11.");
    if (!bAnyInstalled)
        return sStart + sAsked +
               QStringLiteral(" ne nomme aucune plateforme installée de Qt\u00A0: retirez "
                              "QT_QPA_PLATFORM, ou donnez-lui xcb (X11) ou wayland.");
    // all_of is true for an empty list, hence the test before it: a start that asks for nothing is
    // not a Wayland one.
    const bool bWaylandOnly =
        !aAsked.isEmpty() && std::all_of(aAsked.cbegin(), aAsked.cend(), IsWayland);
    if (bWaylandOnly && !setting.sWaylandDisplay.isEmpty())
        return sStart + QStringLiteral("l'affichage Wayland WAYLAND_DISPLAY=") +
               setting.sWaylandDisplay +
               QStringLiteral(" ne répond pas\u00A0: lancez le programme depuis la session de "
                              "bureau, ou donnez dans WAYLAND_DISPLAY un affichage qui "
                              "vous est ouvert.");
    if (bWaylandOnly) {
        // Set DISPLAY would not help: the platform asked for is Wayland only.
        const QString sElseX = setting.sDisplay.isEmpty()
                                   ? QStringLiteral(".")
                                   : QStringLiteral(" pour passer par l'affichage X11 DISPLAY=") +
                                         setting.sDisplay + QStringLiteral(".");
        return sStart + sAsked +
               QStringLiteral(" demande Wayland, mais aucun affichage Wayland ne répond et "
                              "WAYLAND_DISPLAY n'en donne aucun\u00A0: lancez le programme depuis "
                              "une session Wayland, ou retirez QT_QPA_PLATFORM") +
               sElseX;
    }
    if (!setting.sDisplay.isEmpty())
        return sStart + QStringLiteral("l'affichage graphique DISPLAY=") + setting.sDisplay +
               QStringLiteral(" ne répond pas\u00A0: lancez le programme depuis la session de "
                              "bureau, ou donnez dans DISPLAY un affichage qui vous est "
                              "ouvert.");
    return sStart + QStringLiteral("aucun affichage graphique n'a été trouvé\u00A0: lancez le "
                                   "programme depuis une session de bureau, ou donnez "
                                   "l'affichage dans DISPLAY (X11) ou WAYLAND_DISPLAY "
                                   "(Wayland).");
}

void CreateOnDisplay(const QString& sProgram, const std::function<void()>& fnCreate) {
    // Standard error goes to a temporary file meanwhile: the display
    // libraries write their complaints there directly, not through Qt.
    std::fflush(stderr);
    pHeldStderr = std::tmpfile();
    if (pHeldStderr) {
        // Should dup fail, this stays negative: nothing is diverted, and nothing is copied back
        // below.
        iSavedStderr = dup(STDERR_FILENO);
        if (iSavedStderr >= 0)
            dup2(fileno(pHeldStderr), STDERR_FILENO);
    }
    sCreatingProgram = sProgram;
    // Installed last, once the program name and the saved descriptor that the handler reads are
    // set.
    fnPreviousHandler = qInstallMessageHandler(OnCreationMessage);
    fnCreate();
    qInstallMessageHandler(fnPreviousHandler);
    // Read before RestoreStderr, which sets the descriptor back to -1.
    const bool bHeld = iSavedStderr >= 0;
    RestoreStderr();
    if (pHeldStderr) {
        // What was written is not lost: it is only shown after the fact.
        if (bHeld) {
            // The diverted descriptor shares its file position with this stream, so the position
            // stands after the last write; reading without the rewind would find nothing.
            std::rewind(pHeldStderr);
            char aBuffer[4096];
            std::size_t iRead = 0;
            // Goes by blocks until a read gives 0: 10000 bytes pass as 4096, 4096 and 1808.
            while ((iRead = std::fread(aBuffer, 1, sizeof aBuffer, pHeldStderr)) > 0)
                std::fwrite(aBuffer, 1, iRead, stderr);
        }
        std::fclose(pHeldStderr);
        pHeldStderr = nullptr;
    }
}
