// The drill on the screen it is given, started as the program starts
// (toolkit, scale, font, Qt's French), in the current folder with its data
// files: the main window and then the help window, each checked whole.
// Exits with the number of faults.
#include "onscreen.h"

#include "application.h"
#include "help.h"
#include "plurinoms.h"
#include "toolkit.h"
#include "translations.h"
#include "windowlayouts.h"

int main(int argc, char** argv) {
    PrepareToolkit();
    TToolkitArguments args(argc, argv);
    const auto pApp = StartApplication(args, {rMainWindowLayout, rHelpWindowLayout});
    SetUpToolkit();
    InstallQtTranslations();
    UseFrenchLocale();
    TfPlurinoms main;
    TfHelp help;
    int iFaults = Report(QStringLiteral("main window"), WindowFaults(&main));
    main.mHelpGrammar->trigger();
    iFaults += Report(QStringLiteral("help window"), WindowFaults(&help));
    return iFaults;
}
