// The program's entry: the toolkit's settings, the application object with
// Qt's French texts, then the start-up sequence.
#include "guard.h"
#include "startup.h"
#include "toolkit.h"
#include "translations.h"

int main(int argc, char** argv) {
    PrepareToolkit();
    TToolkitArguments args(argc, argv);
    TPlurinomsApplication app(args.Count(), args.Values());
    SetUpToolkit(TIconTime::AfterFirstFrame);
    InstallQtTranslations();
    return RunPlurinoms();
}
