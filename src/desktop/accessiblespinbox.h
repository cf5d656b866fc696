// The accessible interface of the programs' spin boxes. Qt's own reads the
// box's text through an interface that it makes itself for the box's inner
// line edit, past the factories: Qt's line edit interface, whose attribute
// runs stop one character short, so that a screen reader reads "20 noms"
// without its last letter. This one reads the text through the programs'
// line edit interface (accessiblelineedit.h) and otherwise presents the box
// as Qt's does: a spin box with its value, its bounds and its step.
#pragma once

#include "accessiblelineedit.h"

#include <QAccessibleWidget>

#include <memory>

class QAbstractSpinBox;

class TAccessibleSpinBox : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleSpinBox(QAbstractSpinBox* pBox);
    ~TAccessibleSpinBox() override;

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleTextInterface, the inner line edit's
    void selection(int iSelection, int* pStart, int* pEnd) const override;
    int selectionCount() const override;
    void addSelection(int iStart, int iEnd) override;
    void removeSelection(int iSelection) override;
    void setSelection(int iSelection, int iStart, int iEnd) override;
    int cursorPosition() const override;
    void setCursorPosition(int iPosition) override;
    QString text(int iStart, int iEnd) const override;
    QString textBeforeOffset(int iOffset, QAccessible::TextBoundaryType boundary, int* pStart,
                             int* pEnd) const override;
    QString textAfterOffset(int iOffset, QAccessible::TextBoundaryType boundary, int* pStart,
                            int* pEnd) const override;
    QString textAtOffset(int iOffset, QAccessible::TextBoundaryType boundary, int* pStart,
                         int* pEnd) const override;
    int characterCount() const override;
    QRect characterRect(int iOffset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int iStart, int iEnd) override;
    QString attributes(int iOffset, int* pStart, int* pEnd) const override;

    // QAccessibleEditableTextInterface, the inner line edit's
    void deleteText(int iStart, int iEnd) override;
    void insertText(int iOffset, const QString& sText) override;
    void replaceText(int iStart, int iEnd, const QString& sText) override;

private:
    QAbstractSpinBox* spinBox() const;
    // The inner line edit's interface, made when first asked for; not one
    // of the accessibility tree, as Qt's is not.
    TAccessibleLineEdit& field() const;

    mutable std::unique_ptr<TAccessibleLineEdit> pField;
};
