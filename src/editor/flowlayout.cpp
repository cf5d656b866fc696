/*
 * Places widgets from left to right and starts a new line when the next one no longer fits.
 * Arrange does the walk for both heightForWidth, which only measures, and setGeometry, which also
 * moves the items, so the height asked for matches the lines drawn. The layout owns the items in
 * aItems and deletes those still there when it goes.
 */
#include "flowlayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* pParent) : QLayout(pParent) {}

TFlowLayout::~TFlowLayout() {
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* pItem = takeAt(0))
        delete pItem;
}

void TFlowLayout::addItem(QLayoutItem* pItem) {
    aItems.append(pItem);
}

int TFlowLayout::count() const {
    return int(aItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int iIndex) const {
    return aItems.value(iIndex);
}

QLayoutItem* TFlowLayout::takeAt(int iIndex) {
    return iIndex >= 0 && iIndex < aItems.size() ? aItems.takeAt(iIndex) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return {};
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int iWidth) const {
    return Arrange(QRect(0, 0, iWidth, 0), false);
}

// As narrow as the widest item: then each has a line of its own.
QSize TFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* pItem : aItems)
        size = size.expandedTo(pItem->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// All on one line.
QSize TFlowLayout::sizeHint() const {
    int iWidth = 0;
    int iHeight = 0;
    for (const QLayoutItem* pItem : aItems) {
        iWidth += pItem->sizeHint().width() + (iWidth > 0 ? spacing() : 0);
        iHeight = std::max(iHeight, pItem->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {iWidth + margins.left() + margins.right(), iHeight + margins.top() + margins.bottom()};
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool bApply) const {
    const QRect rInside = rect.marginsRemoved(contentsMargins());
    // A style may report a negative spacing; it counts as no gap.
    const int iGap = std::max(spacing(), 0);
    int x = rInside.x();
    int y = rInside.y();
    int iLineHeight = 0;
    for (QLayoutItem* pItem : aItems) {
        // Hidden widgets count as empty and leave no gap.
        if (pItem->isEmpty())
            continue;
        // In 100 pixels, an item that prefers 150 shrinks to 100, or to 120 if that is its
        // minimum.
        const QSize size = pItem->sizeHint().boundedTo(rInside.size().expandedTo(
            QSize(pItem->minimumSize().width(), pItem->sizeHint().height())));
        // right() is one less than the true edge, hence the + 1. The first item of a line never
        // wraps, however wide.
        if (x > rInside.x() && x + size.width() > rInside.right() + 1) {
            x = rInside.x();
            y += iLineHeight + iGap;
            iLineHeight = 0;
        }
        if (bApply)
            pItem->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + iGap;
        iLineHeight = std::max(iLineHeight, size.height());
    }
    return y + iLineHeight - rect.y() + contentsMargins().bottom();
}
