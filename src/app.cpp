// The program's entry: the toolkit's settings, the application object, then
// the start-up sequence.
#include "guard.h"
#include "startup.h"
#include "toolkit.h"

int main(int argc, char** argv) {
    PrepareToolkit();
    TToolkitArguments args(argc, argv);
    TPlurinomsApplication app(args.Count(), args.Values());
    SetUpToolkit();
    return RunPlurinoms();
}
