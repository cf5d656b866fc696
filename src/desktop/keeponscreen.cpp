/*
 * Fits windows to the work area of their screen; for dialogs, an event filter on the application
 * object does it. A dialog is shrunk and moved as it shows, with an allowance for its frame, then
 * moved once more at the first move, resize or activation that finds the real frame.
 */
#include "keeponscreen.h"

#include "application.h"
#include "placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

namespace {

QScreen* ScreenOf(const QWidget* pWindow) {
    return pWindow->screen() ? pWindow->screen() : QGuiApplication::primaryScreen();
}

// Puts pWindow, frame included, inside the work area, moved as little as it
// can be and shrunk where its frame is thicker than allowed for.
void MoveInside(QWidget* pWindow) {
    if (const QScreen* pScreen = ScreenOf(pWindow))
        FitFramed(pWindow, pScreen->availableGeometry(), pWindow->pos());
}

// Fits each dialog as it shows, and once more when its frame is first known.
class TDialogKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        auto* pDialog = qobject_cast<QDialog*>(pWatched);
        if (!pDialog || !pDialog->isWindow())
            return false;
        static const char sFramed[] = "plurinomsFramed";
        switch (pEvent->type()) {
        case QEvent::Show:
            FitToScreen(pDialog);
            MoveInside(pDialog);
            // Cleared at each show, so a dialog shown again gets its second fitting again.
            pDialog->setProperty(sFramed, false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // Until the window manager has framed the dialog, both sizes are equal.
            if (pDialog->isVisible() && !pDialog->property(sFramed).toBool() &&
                pDialog->frameGeometry().size() != pDialog->size()) {
                // Set before the move, which can itself bring Move and Resize events back here.
                pDialog->setProperty(sFramed, true);
                MoveInside(pDialog);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void FitToScreen(QWidget* pWindow) {
    const QScreen* pScreen = ScreenOf(pWindow);
    if (!pScreen)
        return;
    const QSize szRoom = pScreen->availableGeometry().size() - szFrameAllowance;
    // The minimum sizes come last and so win over the room. A work area of 1024x768 leaves
    // 1016x736: a window of 1100x700 with smaller minimums becomes 1016x700.
    const QSize szFitting = pWindow->size()
                                .boundedTo(szRoom)
                                .expandedTo(pWindow->minimumSizeHint())
                                .expandedTo(pWindow->minimumSize());
    if (szFitting != pWindow->size())
        pWindow->resize(szFitting);
}

void KeepDialogsOnScreen() {
    static TDialogKeeper* pKeeper = nullptr;
    if (pKeeper)
        return;
    // Needs the application object, which owns the filter as its parent.
    pKeeper = new TDialogKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(pKeeper);
}
