#include "application.h"

#include "display.h"
#include "placement.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <cmath>

namespace {

// The scale that QT_SCALE_FACTOR asks for; 1 when it is unset or no number.
double AskedScale() {
    bool bOk = false;
    const double dScale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&bOk);
    return bOk && dScale > 0 ? dScale : 1.0;
}

} // namespace

std::unique_ptr<TPlurinomsApplication> CreateApplicationOnDisplay(TToolkitArguments& args) {
    std::unique_ptr<TPlurinomsApplication> pApp;
    CreateOnDisplay(QFileInfo(QString::fromLocal8Bit(args.Values()[0])).fileName(), [&] {
        pApp = std::make_unique<TPlurinomsApplication>(args.Count(), args.Values());
    });
    return pApp;
}

std::unique_ptr<TPlurinomsApplication> StartApplication(TToolkitArguments& args,
                                                        std::initializer_list<QRect> aLayouts) {
    std::unique_ptr<TPlurinomsApplication> pApp = CreateApplicationOnDisplay(args);
    const double dShrink = FittingScale(aLayouts);
    if (dShrink >= 1.0)
        return pApp;
    // Qt reads the scale once, when the application object is created; no
    // window exists yet, so the object is made again. Rounded down, so that
    // the rounding of pixels cannot make a window one pixel too large.
    const double dScale = std::floor(AskedScale() * dShrink * 1000.0) / 1000.0;
    pApp.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(dScale, 'g', 6));
    return CreateApplicationOnDisplay(args);
}
