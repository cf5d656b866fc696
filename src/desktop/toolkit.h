// What the program asks of the toolkit around the creation of the application
// object: no scaling to the screen's density, no command-line options.
#pragma once

#include <QFont>
#include <QString>

// Run before the application object exists. Dead keys compose in every
// locale (compose.h). The windows are laid out in
// pixels and shown as laid out, so the toolkit does not scale them to the
// screen's density; a scale factor that the user sets explicitly in
// QT_SCALE_FACTOR still applies.
void PrepareToolkit();

// The arguments for the application object: the program's name alone. The
// program reads no command line, so the toolkit's own options (-style,
// -reverse, -qwindowgeometry ...) must not change a window either.
class TToolkitArguments {
public:
    TToolkitArguments(int argc, char** argv);
    TToolkitArguments(const TToolkitArguments&) = delete;
    TToolkitArguments& operator=(const TToolkitArguments&) = delete;

    // The application object keeps references to both for its whole life.
    int& Count() { return iCount; }
    char** Values() { return aValues; }

private:
    int iCount = 1;
    char* aValues[2] = {nullptr, nullptr};
};

// The face that the layout was measured in: its texts fit their boxes at the
// window's character height of 17 pixels, where wider faces run into the
// next control. Both windows and the application take that height from here.
inline const QString sProgramFace = QStringLiteral("Liberation Sans");
inline constexpr int iProgramFontPixels = 17;

// sFace at the window's character height when it is installed, otherwise the
// system's sans-serif face.
QFont ProgramFont(const QString& sFace = sProgramFace);

// The sizes in which the program's icon is embedded.
inline constexpr int aIconSizes[] = {16, 32, 48, 64, 128, 256};

// When the application takes the program's icon: at once, or once a window
// has drawn its first frame, so that decoding the icon's sizes and handing
// them to the window manager do not hold the first frame back.
enum class TIconTime { Now, AfterFirstFrame };

// Run once the application object exists: every window, menu and dialog of
// the application takes the program's font, the application the program's
// icon at iconTime, and the widgets the program's accessible interfaces
// (accessible.h).
void SetUpToolkit(TIconTime iconTime = TIconTime::Now);
