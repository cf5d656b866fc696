// A row of controls that wraps onto as many lines as the width asks for, as
// words do: the editor's filters and find field stay whole on a narrow
// screen or with a large font, side by side where there is room.
#pragma once

#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* pParent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* pItem) override;
    int count() const override;
    QLayoutItem* itemAt(int iIndex) const override;
    QLayoutItem* takeAt(int iIndex) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int iWidth) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect, line after line, when bApply; returns the
    // height they take.
    int Arrange(const QRect& rect, bool bApply) const;
    QList<QLayoutItem*> aItems;
};
