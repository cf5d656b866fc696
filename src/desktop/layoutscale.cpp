#include "layoutscale.h"

#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
double dLayoutScale = 1.0;

// A font set on pWidget itself, not one it takes from its parent, at dScale.
void ScaleOwnFont(QWidget* pWidget, double dScale) {
    if (!pWidget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = pWidget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(ScaledPixels(font.pixelSize(), dScale));
    else
        font.setPointSizeF(font.pointSizeF() * dScale);
    pWidget->setFont(font);
}
} // namespace

double LayoutScale() {
    return dLayoutScale;
}

void SetLayoutScale(double dScale) {
    dLayoutScale = dScale > 0 ? std::min(dScale, 1.0) : 1.0;
}

int ScaledPixels(int iPixels, double dScale) {
    const int iScaled = int(std::lround(iPixels * dScale));
    return iPixels > 0 ? std::max(iScaled, 1) : iScaled;
}

QRect ScaledRect(const QRect& rLayout, double dScale) {
    const int iLeft = ScaledPixels(rLayout.x(), dScale);
    const int iTop = ScaledPixels(rLayout.y(), dScale);
    const int iRight = ScaledPixels(rLayout.x() + rLayout.width(), dScale);
    const int iBottom = ScaledPixels(rLayout.y() + rLayout.height(), dScale);
    return {iLeft, iTop, std::max(iRight - iLeft, 1), std::max(iBottom - iTop, 1)};
}

void ScaleLayout(QWidget* pWindow, double dScale) {
    if (dScale == 1.0)
        return;
    // The window's font first: the controls that take it follow it, and
    // those with a font of their own keep their own size, scaled next.
    ScaleOwnFont(pWindow, dScale);
    for (QWidget* pControl : pWindow->findChildren<QWidget*>())
        if (!pControl->isWindow())
            ScaleOwnFont(pControl, dScale);
    // The controls placed by position: those of the window's form, which is
    // the central widget of a main window. A widget with a layout, and a
    // control's own parts (a text box's scroll bars), are placed by Qt.
    auto* pMain = qobject_cast<QMainWindow*>(pWindow);
    QWidget* pForm = pMain ? pMain->centralWidget() : pWindow;
    if (pForm && !pForm->layout())
        for (QWidget* pControl : pForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!pControl->isWindow())
                pControl->setGeometry(ScaledRect(pControl->geometry(), dScale));
    pWindow->resize(ScaledPixels(pWindow->width(), dScale),
                    ScaledPixels(pWindow->height(), dScale));
}
