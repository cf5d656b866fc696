// The program's entry: the toolkit's settings, the application object (on a
// display, at a scale at which both windows fit) with Qt's French texts and
// formats, then the start-up sequence.
#include "application.h"
#include "startup.h"
#include "toolkit.h"
#include "translations.h"
#include "windowlayouts.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    PrepareToolkit();
    TToolkitArguments args(argc, argv);
    const auto pApp = StartApplication(args, {rMainWindowLayout, rHelpWindowLayout});
    // The name of the menu entry, by which docks and task bars match the
    // running window to it (and Wayland names the window).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plurinoms.Plurinoms"));
    SetUpToolkit(TIconTime::AfterFirstFrame);
    InstallQtTranslations();
    UseFrenchLocale();
    return RunPlurinoms();
}
