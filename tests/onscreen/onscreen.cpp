#include "onscreen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>

#include <cstdio>

namespace {

constexpr int iSettleMs = 8000;

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The controls that a person must see whole: the ones that show or take
// something. Their own parts (a combo box's line edit, a scroll area's
// viewport) go with them.
bool IsControl(const QWidget* pWidget) {
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        return !pLabel->text().isEmpty() || !pLabel->pixmap().isNull();
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
        return !qobject_cast<const QComboBox*>(pEdit->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(pEdit->parentWidget());
    return qobject_cast<const QAbstractButton*>(pWidget) ||
           qobject_cast<const QComboBox*>(pWidget) ||
           qobject_cast<const QAbstractSpinBox*>(pWidget) ||
           qobject_cast<const QAbstractScrollArea*>(pWidget) ||
           qobject_cast<const QScrollBar*>(pWidget) || qobject_cast<const QMenuBar*>(pWidget) ||
           qobject_cast<const QGroupBox*>(pWidget) || qobject_cast<const QStatusBar*>(pWidget);
}

// A control that lies in a scroll area's contents is reached by scrolling:
// the scroll area stands for it.
bool InScrolledContents(const QWidget* pWidget, const QWidget* pWindow) {
    for (const QWidget* p = pWidget->parentWidget(); p && p != pWindow; p = p->parentWidget())
        if (const auto* pArea = qobject_cast<const QScrollArea*>(p))
            return pArea->widget() && pArea->widget()->isAncestorOf(pWidget);
    return false;
}

// A scroll bar shown outside its own scroll area's frame (in a corner) is
// part of that area: it is a control of its own only when it shows.
bool Counts(const QWidget* pWidget, const QWidget* pWindow) {
    if (!pWidget->isVisibleTo(pWindow) || pWidget->isWindow() || !IsControl(pWidget))
        return false;
    for (const QWidget* p = pWidget->parentWidget(); p && p != pWindow; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return false;
    return !InScrolledContents(pWidget, pWindow);
}

QRect GlobalRect(const QWidget* pWidget) {
    return {pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()};
}

// How many colours the screen shows in rGlobal.
int Colours(QScreen* pScreen, const QRect& rGlobal) {
    const QImage image =
        pScreen->grabWindow(0, rGlobal.x(), rGlobal.y(), rGlobal.width(), rGlobal.height())
            .toImage();
    QSet<QRgb> aSeen;
    for (int y = 0; y < image.height() && aSeen.size() < 2; ++y)
        for (int x = 0; x < image.width() && aSeen.size() < 2; ++x)
            aSeen.insert(image.pixel(x, y) | 0xFF000000u);
    return int(aSeen.size());
}

// Waits until the window is shown and painted and the window manager has
// framed it (its frame geometry stops changing), or the bound has passed;
// false when it never showed.
bool Settle(QWidget* pWindow) {
    pWindow->show();
    pWindow->raise();
    pWindow->activateWindow();
    if (!QTest::qWaitForWindowExposed(pWindow, iSettleMs))
        return false;
    QElapsedTimer timer;
    timer.start();
    QRect rLast;
    int iSame = 0;
    while (timer.elapsed() < iSettleMs && iSame < 10) {
        QTest::qWait(50);
        const QRect rNow = pWindow->frameGeometry();
        iSame = rNow == rLast ? iSame + 1 : 0;
        rLast = rNow;
    }
    QTest::qWait(200);
    return true;
}

} // namespace

QStringList WindowFaults(QWidget* pWindow) {
    if (!Settle(pWindow))
        return {QStringLiteral("the window did not show")};
    QStringList aFaults;
    QScreen* pScreen = pWindow->screen();
    if (!pScreen)
        return {QStringLiteral("no screen")};
    const QRect rWork = pScreen->availableGeometry();
    const QRect rFrame = pWindow->frameGeometry();
    if (!rWork.contains(rFrame))
        aFaults << QStringLiteral("the window's frame at %1 is not whole inside the work area %2")
                       .arg(Text(rFrame), Text(rWork));
    const QRect rClient = GlobalRect(pWindow);
    int iControls = 0;
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        if (!Counts(pWidget, pWindow))
            continue;
        ++iControls;
        const QRect r = GlobalRect(pWidget);
        const QString sName = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(pWidget->metaObject()->className()), pWidget->objectName());
        if (!rWork.contains(r))
            aFaults << QStringLiteral("%1 at %2 is not whole inside the work area %3")
                           .arg(sName, Text(r), Text(rWork));
        else if (!rClient.contains(r))
            aFaults << QStringLiteral("%1 at %2 is cut by its window at %3")
                           .arg(sName, Text(r), Text(rClient));
        else if (!qobject_cast<QStatusBar*>(pWidget) && Colours(pScreen, r) < 2)
            aFaults << QStringLiteral("%1 at %2 is not painted: one colour").arg(sName, Text(r));
    }
    if (iControls == 0)
        aFaults << QStringLiteral("no control found");
    return aFaults;
}

int Report(const QString& sWhat, const QStringList& aFaults) {
    for (const QString& sFault : aFaults)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sWhat), qPrintable(sFault));
    if (aFaults.isEmpty())
        std::printf("%s: every control whole and painted\n", qPrintable(sWhat));
    return int(aFaults.size());
}
