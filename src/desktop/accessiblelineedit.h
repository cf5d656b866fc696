// The accessible interface of the programs' line edits: the one Qt gives them
// freezes the program when a screen reader asks for the word or the
// sentence at the end of the text. This one answers every offset and boundary
// at once (textitems.h) and otherwise presents the field as Qt's does: an
// editable or read-only text, its value, caret, selection and characters.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLineEdit(QLineEdit* pEdit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& sText) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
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

    // QAccessibleEditableTextInterface
    void deleteText(int iStart, int iEnd) override;
    void insertText(int iOffset, const QString& sText) override;
    void replaceText(int iStart, int iEnd, const QString& sText) override;

private:
    QLineEdit* lineEdit() const;
    // The text an assistive tool may read: none of a password.
    QString readableText() const;
    // -2 stands for the caret, -1 for the end of the text.
    int resolve(int iOffset) const;
};
