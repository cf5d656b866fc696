// A start without a graphical display. Qt aborts then, with a core dump and a
// message that blames the installation; the program says instead in one line
// what is missing and what to set or install, and ends with status 1.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What decides where the windows would open: QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY as the environment holds them.
struct TDisplaySetting {
    QString sPlatform;
    QString sDisplay;
    QString sWaylandDisplay;
};
TDisplaySetting DisplaySettingFromEnvironment();

// The names of the platforms whose Qt plugins are installed (xcb, wayland...).
QStringList InstalledPlatforms();

// The line for a start that found no display, for the program sProgram.
QString NoDisplayLine(const QString& sProgram, const TDisplaySetting& setting,
                      const QStringList& aInstalled);

// Runs fnCreate, the creation of the application object. Should Qt find no
// platform to open windows on, the program prints NoDisplayLine alone on
// standard error and ends with status 1; whatever else Qt and the display
// libraries wrote meanwhile is shown only when the creation succeeds.
void CreateOnDisplay(const QString& sProgram, const std::function<void()>& fnCreate);
