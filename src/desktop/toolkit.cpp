#include "toolkit.h"

#include "accessible.h"
#include "compose.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>
#include <QtGlobal>

// The resources of a static library are registered by hand; the macro must
// not be used inside a namespace.
static void LoadIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace {
// The name the application takes when the system hands over none.
char sFallbackName[] = "plurinoms";

void SetProgramIcon() {
    LoadIconResources();
    QIcon icon;
    for (const int iSize : aIconSizes)
        icon.addFile(QStringLiteral(":/icons/plurinoms-%1.png").arg(iSize), QSize(iSize, iSize));
    QApplication::setWindowIcon(icon);
}

// Waits for the first window that is exposed, then leaves the icon to the
// event loop, which comes back to it once that window has been painted.
class TIconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Expose && pWatched->isWindowType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                SetProgramIcon();
                deleteLater();
            });
        }
        return false;
    }
};
} // namespace

void PrepareToolkit() {
    UseComposeTableThatExists();
    // Read once, when the application object is created; QT_SCALE_FACTOR is a
    // separate, global factor that this leaves alone.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}

TToolkitArguments::TToolkitArguments(int argc, char** argv) {
    // The name is the caption of the unhandled-error dialog.
    aValues[0] = argc > 0 && argv[0] && argv[0][0] ? argv[0] : sFallbackName;
}

QFont ProgramFont(const QString& sFace) {
    QFont font;
    // An installed family is in the list; only a name that is not asks
    // fontconfig, whose aliases take a millisecond of the start to resolve.
    if (QFontDatabase::families().contains(sFace, Qt::CaseInsensitive) ||
        QFontDatabase::hasFamily(sFace)) {
        font.setFamily(sFace);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(iProgramFontPixels);
    return font;
}

void SetUpToolkit(TIconTime iconTime) {
    InstallAccessibleInterfaces();
    // The application's font, not only the windows': menus, message boxes and
    // the input dialog are windows of their own and take it from here.
    QApplication::setFont(ProgramFont());
    if (iconTime == TIconTime::Now)
        SetProgramIcon();
    else
        QCoreApplication::instance()->installEventFilter(
            new TIconAfterFirstFrame(QCoreApplication::instance()));
}
