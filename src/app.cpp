// The program's entry: the application object, then the start-up sequence.
#include "guard.h"
#include "startup.h"

int main(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    return RunPlurinoms();
}
