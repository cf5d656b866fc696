#include "application.h"

#include "display.h"
#include "layoutscale.h"
#include "placement.h"

#include <QFileInfo>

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
    // The screen is known only once the application object exists, and no
    // window exists yet: each will be built at this scale.
    SetLayoutScale(FittingScale(aLayouts, szFrameAllowance));
    return pApp;
}
