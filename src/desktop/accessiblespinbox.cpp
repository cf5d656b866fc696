/*
 * Presents a spin box as a single object that is both a number and an editable text. The number
 * and its limits are read and set through Qt properties, so the same code serves whole and decimal
 * boxes. The text calls are passed on to a TAccessibleLineEdit for the line edit inside the box,
 * which field() creates at the first need; they thus follow the same rules for offsets, read-only
 * fields and validation as a line edit on its own.
 */
#include "accessiblespinbox.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

TAccessibleSpinBox::TAccessibleSpinBox(QAbstractSpinBox* pBox)
    : QAccessibleWidget(pBox, QAccessible::SpinBox) {}

TAccessibleSpinBox::~TAccessibleSpinBox() = default;

QAbstractSpinBox* TAccessibleSpinBox::spinBox() const {
    return qobject_cast<QAbstractSpinBox*>(widget());
}

// Made once and then kept in pField, bound to the line edit found at that first call. A box that
// is never asked about its text never makes one.
TAccessibleLineEdit& TAccessibleSpinBox::field() const {
    // The box's own line edit, its one direct child of the kind; the box
    // makes it in its constructor.
    if (!pField)
        pField = std::make_unique<TAccessibleLineEdit>(
            spinBox()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
    return *pField;
}

QString TAccessibleSpinBox::text(QAccessible::Text t) const {
    // This is the text as shown, with any prefix and suffix: a box at 5 with the suffix " s" gives
    // "5 s", while currentValue gives the number 5.
    if (t == QAccessible::Value)
        return spinBox()->text();
    return QAccessibleWidget::text(t);
}

// The value and text interfaces are offered side by side, so a screen reader may choose either. As
// each is a base of its own, the pointer has to be cast to that base before it becomes a void*.
void* TAccessibleSpinBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// QAbstractSpinBox itself has no value, limits or step; its subclasses declare them as properties
// under the same names. Reading by name gives an int from a QSpinBox and a double from a
// QDoubleSpinBox.
QVariant TAccessibleSpinBox::currentValue() const {
    return spinBox()->property("value");
}

void TAccessibleSpinBox::setCurrentValue(const QVariant& value) {
    // The property is written through the box's setValue, which keeps the number within the
    // limits: 150 in a box that ends at 100 becomes 100. The box emits its usual signals if the
    // value changes.
    spinBox()->setProperty("value", value);
}

QVariant TAccessibleSpinBox::maximumValue() const {
    return spinBox()->property("maximum");
}

QVariant TAccessibleSpinBox::minimumValue() const {
    return spinBox()->property("minimum");
}

QVariant TAccessibleSpinBox::minimumStepSize() const {
    return spinBox()->property("singleStep");
}

// From here on offsets count the characters of the inner line edit, so a prefix and a suffix are
// included in them.
void TAccessibleSpinBox::selection(int iSelection, int* pStart, int* pEnd) const {
    field().selection(iSelection, pStart, pEnd);
}

int TAccessibleSpinBox::selectionCount() const {
    return field().selectionCount();
}

void TAccessibleSpinBox::addSelection(int iStart, int iEnd) {
    field().addSelection(iStart, iEnd);
}

void TAccessibleSpinBox::removeSelection(int iSelection) {
    field().removeSelection(iSelection);
}

void TAccessibleSpinBox::setSelection(int iSelection, int iStart, int iEnd) {
    field().setSelection(iSelection, iStart, iEnd);
}

int TAccessibleSpinBox::cursorPosition() const {
    return field().cursorPosition();
}

void TAccessibleSpinBox::setCursorPosition(int iPosition) {
    field().setCursorPosition(iPosition);
}

QString TAccessibleSpinBox::text(int iStart, int iEnd) const {
    return field().text(iStart, iEnd);
}

QString TAccessibleSpinBox::textBeforeOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                             int* pStart, int* pEnd) const {
    return field().textBeforeOffset(iOffset, boundary, pStart, pEnd);
}

QString TAccessibleSpinBox::textAfterOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                            int* pStart, int* pEnd) const {
    return field().textAfterOffset(iOffset, boundary, pStart, pEnd);
}

QString TAccessibleSpinBox::textAtOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                         int* pStart, int* pEnd) const {
    return field().textAtOffset(iOffset, boundary, pStart, pEnd);
}

int TAccessibleSpinBox::characterCount() const {
    return field().characterCount();
}

QRect TAccessibleSpinBox::characterRect(int iOffset) const {
    // The inner interface converts from the line edit's own coordinates to the screen, so the
    // place of the line edit within the box needs no correction here.
    return field().characterRect(iOffset);
}

int TAccessibleSpinBox::offsetAtPoint(const QPoint& point) const {
    return field().offsetAtPoint(point);
}

void TAccessibleSpinBox::scrollToSubstring(int iStart, int iEnd) {
    field().scrollToSubstring(iStart, iEnd);
}

QString TAccessibleSpinBox::attributes(int iOffset, int* pStart, int* pEnd) const {
    return field().attributes(iOffset, pStart, pEnd);
}

void TAccessibleSpinBox::deleteText(int iStart, int iEnd) {
    // A QAbstractSpinBox gives its line edit a validator, and the result of the edit must be
    // acceptable to it. Deleting the whole number leaves an unfinished input, so the text stays as
    // it was.
    field().deleteText(iStart, iEnd);
}

void TAccessibleSpinBox::insertText(int iOffset, const QString& sText) {
    // In a box from 0 to 99 that shows "50", inserting "0" at 2 would make "500", which the
    // validator does not accept, so nothing changes.
    field().insertText(iOffset, sText);
}

void TAccessibleSpinBox::replaceText(int iStart, int iEnd, const QString& sText) {
    // Replacing a whole number in one call avoids the unfinished text that a deletion followed by
    // an insertion would have to pass through.
    field().replaceText(iStart, iEnd, sText);
}
