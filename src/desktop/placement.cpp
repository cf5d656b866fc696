#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

QPoint FitInto(const QRect& rAvailable, const QPoint& ptWanted, const QSize& szFrame) {
    // Right and bottom first, so that a window too large for the screen ends
    // up at its left and top edges, with its menu and title bar in sight.
    const int x =
        std::max(rAvailable.left(),
                 std::min(ptWanted.x(), rAvailable.left() + rAvailable.width() - szFrame.width()));
    const int y =
        std::max(rAvailable.top(),
                 std::min(ptWanted.y(), rAvailable.top() + rAvailable.height() - szFrame.height()));
    return {x, y};
}

void FitFramed(QWidget* pWindow, const QRect& rAvailable, const QPoint& ptWanted) {
    // A frame thicker than the one allowed for leaves the window too large.
    const QSize szBorders =
        pWindow->frameGeometry().size().expandedTo(pWindow->size()) - pWindow->size();
    const QSize szFitting = pWindow->size()
                                .boundedTo(rAvailable.size() - szBorders)
                                .expandedTo(pWindow->minimumSizeHint())
                                .expandedTo(pWindow->minimumSize());
    if (szFitting != pWindow->size())
        pWindow->resize(szFitting);
    pWindow->move(FitInto(rAvailable, ptWanted, szFitting + szBorders));
}

QScreen* ScreenFor(const QPoint& ptWanted) {
    if (QScreen* pScreen = QGuiApplication::screenAt(ptWanted))
        return pScreen;
    return QGuiApplication::primaryScreen();
}

namespace {

// Moves pWindow where it lies whole on the screen of ptWanted, its frame
// included as far as the frame is known.
void Fit(QWidget* pWindow, const QPoint& ptWanted) {
    const QScreen* pScreen = ScreenFor(ptWanted);
    if (!pScreen) {
        pWindow->move(ptWanted);
        return;
    }
    FitFramed(pWindow, pScreen->availableGeometry(), ptWanted);
}

// The frame a window gets from the window manager is known only after it
// shows, once the manager has put the window in it: then the window is
// fitted once more, so that a frame's title bar cannot push its bottom edge
// under a panel. After that, or past a few seconds without a frame (no
// window manager), it is left alone: wherever the user moves it, it stays.
class TFitWithFrame : public QObject {
public:
    TFitWithFrame(QWidget* pWindow, const QPoint& ptWanted)
        : QObject(pWindow), pWindow(pWindow), ptWanted(ptWanted) {
        pWindow->installEventFilter(this);
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pWatched != pWindow)
            return false;
        switch (pEvent->type()) {
        case QEvent::Show:
            if (!bShown) {
                bShown = true;
                Fit(pWindow, ptWanted);
                QTimer::singleShot(iFrameWaitMs, this, [this] { Stop(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::WindowActivate:
            if (bShown && pWindow->frameGeometry().size() != pWindow->size()) {
                Fit(pWindow, ptWanted);
                Stop();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int iFrameWaitMs = 5000;
    void Stop() {
        pWindow->removeEventFilter(this);
        deleteLater();
    }
    QWidget* pWindow;
    QPoint ptWanted;
    bool bShown = false;
};

} // namespace

void PlaceWindow(QWidget* pWindow, const QPoint& ptWanted) {
    Fit(pWindow, ptWanted);
    new TFitWithFrame(pWindow, ptWanted);
}

double FittingScale(std::initializer_list<QRect> aLayouts, const QSize& szFrame) {
    double dScale = 1.0;
    for (const QRect& rLayout : aLayouts) {
        const QScreen* pScreen = ScreenFor(rLayout.topLeft());
        if (!pScreen || rLayout.isEmpty())
            continue;
        const QRect rAvailable = pScreen->availableGeometry();
        dScale = std::min({dScale, double(rAvailable.width() - szFrame.width()) / rLayout.width(),
                           double(rAvailable.height() - szFrame.height()) / rLayout.height()});
    }
    return dScale;
}
