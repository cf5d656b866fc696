// The editor's entry: its command line, the application object (on a
// display) with Qt's French texts and the program's accessible interfaces,
// and the main window on a new list or the list named.
#include "accessible.h"
#include "application.h"
#include "arguments.h"
#include "compose.h"
#include "guard.h"
#include "keeponscreen.h"
#include "listes.h"
#include "menuentrycommand.h"
#include "toolkit.h"
#include "translations.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {
// The sizes in which the editor's icon is embedded, as the drill's.
void SetEditorIcon() {
    QIcon icon;
    for (const int iSize : aIconSizes)
        icon.addFile(QStringLiteral(":/icons/plurinoms-listes-%1.png").arg(iSize),
                     QSize(iSize, iSize));
    QApplication::setWindowIcon(icon);
}
} // namespace

int main(int argc, char** argv) {
    QStringList aArgs;
    for (int i = 1; i < argc; ++i)
        aArgs << QString::fromLocal8Bit(argv[i]);
    // The menu's commands run without a window, before anything asks for a display.
    if (IsMenuCommand(aArgs))
        return RunMenuCommand(argc, argv, aArgs);
    const TEditorArguments args = ParseEditorArguments(aArgs);
    if (args.Help) {
        std::fputs((EditorUsage() + MenuCommandUsage()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!args.Error.isEmpty()) {
        std::fprintf(stderr, "plurinoms-listes\u00A0: %s\n%s", args.Error.toLocal8Bit().constData(),
                     EditorUsage().toLocal8Bit().constData());
        return 2;
    }

    // Dead keys compose in every locale, also one the system does not know.
    UseComposeTableThatExists();
    // Qt reads no option of the command line: a list may be named "-style".
    TToolkitArguments toolkitArgs(argc, argv);
    // Without a display: one line that says what to set, and status 1.
    const auto pApp = CreateApplicationOnDisplay(toolkitArgs);
    // Qt's own interface of a line edit can hang on a screen reader's query.
    InstallAccessibleInterfaces();
    QApplication::setApplicationVersion(QStringLiteral(PLURINOMS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plurinoms.Plurinoms.Listes"));
    InstallQtTranslations();
    UseFrenchLocale();
    // A small screen or a large font: every dialog and box whole in sight.
    KeepDialogsOnScreen();
    TfListes window;
    SetEditorIcon();
    window.show();
    if (!args.File.isEmpty())
        QTimer::singleShot(0, &window,
                           [&] { RunGuarded([&] { window.OpenOrCreate(args.File); }); });
    return QApplication::exec();
}
