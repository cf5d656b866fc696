// The program's entry: the application object with Qt's French texts, then
// the start-up sequence.
#include "guard.h"
#include "startup.h"
#include "translations.h"

int main(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    InstallQtTranslations();
    return RunPlurinoms();
}
