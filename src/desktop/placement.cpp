#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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
    const QSize szFrame = pWindow->frameGeometry().size().expandedTo(pWindow->size());
    pWindow->move(FitInto(pScreen->availableGeometry(), ptWanted, szFrame));
}

// The frame a window gets from the desktop is known only once it shows: then
// the window is fitted once more, and never again, so that wherever the user
// moves it later it stays.
class TFitOnFirstShow : public QObject {
public:
    TFitOnFirstShow(QWidget* pWindow, const QPoint& ptWanted)
        : QObject(pWindow), pWindow(pWindow), ptWanted(ptWanted) {
        pWindow->installEventFilter(this);
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pWatched == pWindow && pEvent->type() == QEvent::Show) {
            pWindow->removeEventFilter(this);
            Fit(pWindow, ptWanted);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* pWindow;
    QPoint ptWanted;
};

} // namespace

void PlaceWindow(QWidget* pWindow, const QPoint& ptWanted) {
    Fit(pWindow, ptWanted);
    new TFitOnFirstShow(pWindow, ptWanted);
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
