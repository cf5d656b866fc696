#include "toolkit.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
// The name the application takes when the system hands over none.
char sFallbackName[] = "plurinoms";
} // namespace

void PrepareToolkit() {
    // Read once, when the application object is created; QT_SCALE_FACTOR is a
    // separate, global factor that this leaves alone.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}

TToolkitArguments::TToolkitArguments(int argc, char** argv) {
    // The name is the caption of the unhandled-error dialog.
    aValues[0] = argc > 0 && argv[0] && argv[0][0] ? argv[0] : sFallbackName;
}
