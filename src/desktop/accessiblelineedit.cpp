/*
 * Answers a screen reader's questions about a QLineEdit and carries out its requests on that
 * field. The class keeps no copy of the text, so an answer reflects the field at the moment of the
 * call. Text to be read comes from readableText, which withholds what is not echoed normally, and
 * special offsets pass through resolve before they are used as positions. Word and sentence limits
 * come from the functions of textitems.h, given the text and a resolved offset. Edits run from
 * insertText and deleteText through replaceText to setText, where the validator has the last word.
 */
#include "accessiblelineedit.h"

#include "textitems.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Cuts an item out of sText and reports its limits, the end being exclusive: in "le chat", an item
// from 3 to 7 gives "chat". A negative start means that there is no such item; the limits are
// still written, so the caller's variables are set in both cases.
QString Item(const QString& sText, TTextItem item, int* pStart, int* pEnd) {
    *pStart = item.iStart;
    *pEnd = item.iEnd;
    if (item.iStart < 0)
        return QString();
    return sText.mid(item.iStart, item.iEnd - item.iStart);
}

} // namespace

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit* pEdit)
    : QAccessibleWidget(pEdit, QAccessible::EditableText) {}

// The other methods use the result without a test, so the interface must not be called once its
// field is gone.
QLineEdit* TAccessibleLineEdit::lineEdit() const {
    return qobject_cast<QLineEdit*>(widget());
}

// Every echo mode but Normal gives an empty text, and with it a character count of 0, so that
// neither the characters of a password nor their number is told.
QString TAccessibleLineEdit::readableText() const {
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

// Other offsets come back unchanged, even negative or past the end, so a caller must clamp or
// check the result itself.
int TAccessibleLineEdit::resolve(int iOffset) const {
    if (iOffset == -2)
        return cursorPosition();
    if (iOffset == -1)
        return characterCount();
    return iOffset;
}

QString TAccessibleLineEdit::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return readableText();
    return QAccessibleWidget::text(t);
}

void TAccessibleLineEdit::setText(QAccessible::Text t, const QString& sText) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, sText);
        return;
    }
    // Qt lets a program call setText on a read-only field, so a request from outside has to be
    // stopped here.
    if (lineEdit()->isReadOnly())
        return;
    // The validator takes its text by reference and may alter it, so it works on a copy, and the
    // copy is what the field receives. Intermediate input is refused as well as invalid input: the
    // user cannot go on typing to complete a text that is set in one go.
    QString sNew = sText;
    int iPosition = 0;
    if (const QValidator* pValidator = lineEdit()->validator();
        pValidator && pValidator->validate(sNew, iPosition) != QValidator::Acceptable)
        return;
    lineEdit()->setText(sNew);
}

QAccessible::State TAccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Covers the modes that show nothing or show the text during editing, in step with
    // readableText.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    const Qt::ContextMenuPolicy policy = lineEdit()->contextMenuPolicy();
    // Under the two excluded policies the field opens no context menu of its own, so none is
    // announced.
    state.hasPopup = policy != Qt::NoContextMenu && policy != Qt::PreventContextMenu;
    return state;
}

// Each interface is a separate base of this object, at its own address. The cast to the exact base
// must come before the conversion to void*, or the caller would use the wrong part of the object.
void* TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Both limits are set to 0 first, so that an unknown selection number or a field without selection
// still gives defined values.
void TAccessibleLineEdit::selection(int iSelection, int* pStart, int* pEnd) const {
    *pStart = *pEnd = 0;
    if (iSelection != 0 || !lineEdit()->hasSelectedText())
        return;
    *pStart = lineEdit()->selectionStart();
    *pEnd = lineEdit()->selectionEnd();
}

int TAccessibleLineEdit::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection at most, so adding one replaces the one that is there.
void TAccessibleLineEdit::addSelection(int iStart, int iEnd) {
    setSelection(0, iStart, iEnd);
}

void TAccessibleLineEdit::removeSelection(int iSelection) {
    if (iSelection == 0)
        lineEdit()->deselect();
}

void TAccessibleLineEdit::setSelection(int iSelection, int iStart, int iEnd) {
    if (iSelection != 0)
        return;
    // Both ends are resolved before the selection changes, since -2 depends on the caret, which
    // setSelection moves.
    iStart = std::clamp(resolve(iStart), 0, characterCount());
    iEnd = std::clamp(resolve(iEnd), 0, characterCount());
    // The field wants a start and a length. A start after the end gives a negative length, which
    // QLineEdit takes as a selection to the left: 4 and 1 become start 4, length -3.
    lineEdit()->setSelection(iStart, iEnd - iStart);
}

int TAccessibleLineEdit::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void TAccessibleLineEdit::setCursorPosition(int iPosition) {
    lineEdit()->setCursorPosition(std::clamp(resolve(iPosition), 0, characterCount()));
}

QString TAccessibleLineEdit::text(int iStart, int iEnd) const {
    const QString sText = readableText();
    // Out-of-range offsets are drawn to the nearest end instead of refused: for "chat", 2 and -1
    // give "at", and 2 and 50 give the same.
    iStart = std::clamp(resolve(iStart), 0, int(sText.size()));
    iEnd = std::clamp(resolve(iEnd), 0, int(sText.size()));
    if (iStart >= iEnd)
        return QString();
    return sText.mid(iStart, iEnd - iStart);
}

QString TAccessibleLineEdit::textBeforeOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                              int* pStart, int* pEnd) const {
    const QString sText = readableText();
    return Item(sText, TextItemBefore(sText, resolve(iOffset), boundary), pStart, pEnd);
}

QString TAccessibleLineEdit::textAfterOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                             int* pStart, int* pEnd) const {
    const QString sText = readableText();
    return Item(sText, TextItemAfter(sText, resolve(iOffset), boundary), pStart, pEnd);
}

QString TAccessibleLineEdit::textAtOffset(int iOffset, QAccessible::TextBoundaryType boundary,
                                          int* pStart, int* pEnd) const {
    const QString sText = readableText();
    return Item(sText, TextItemAt(sText, resolve(iOffset), boundary), pStart, pEnd);
}

int TAccessibleLineEdit::characterCount() const {
    return int(readableText().size());
}

QRect TAccessibleLineEdit::characterRect(int iOffset) const {
    const QString sText = readableText();
    iOffset = resolve(iOffset);
    // The position after the last character is a valid caret place but has no character, hence no
    // rectangle.
    if (iOffset < 0 || iOffset >= sText.size())
        return QRect();
    // The caret, in the middle of the rectangle that the field gives for it,
    // is where the field draws the text now (scrolled or not); a character
    // lies as far from it as the text between them.
    const QRect rCaret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(lineEdit()->font());
    const int iCaret = lineEdit()->cursorPosition();
    // For "chat" with the caret at 4, a caret rectangle at x 50 and 9 wide has its middle at 54.
    // If "c" is 7 wide and "chat" 28, the "h" at offset 1 starts at 54 + 7 - 28 = 33.
    const int x = rCaret.x() + rCaret.width() / 2 + metrics.horizontalAdvance(sText.left(iOffset)) -
                  metrics.horizontalAdvance(sText.left(iCaret));
    const QRect rCharacter(x, rCaret.y(), metrics.horizontalAdvance(sText.mid(iOffset, 1)),
                           rCaret.height());
    // The sum above is in the field's coordinates, while accessible rectangles are in screen
    // coordinates.
    return QRect(lineEdit()->mapToGlobal(rCharacter.topLeft()), rCharacter.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void TAccessibleLineEdit::scrollToSubstring(int iStart, int iEnd) {
    // The field scrolls to show its caret: the end first, then the start.
    setCursorPosition(iEnd);
    // This call must stay last: when the substring is wider than the field, its start is the part
    // that remains in view. The caret is left there.
    setCursorPosition(iStart);
}

QString TAccessibleLineEdit::attributes(int iOffset, int* pStart, int* pEnd) const {
    // A line edit has no text attributes: its whole text is one run of none.
    // A run of no characters at the offset would read as a gap, and a screen
    // reader that joins the runs from the start would end one character
    // short of the text.
    const int iCount = characterCount();
    const int iAt = resolve(iOffset);
    // The end itself is accepted, as the caret may stand there: in "chat", offsets 0 to 4 give the
    // run 0 to 4, and 5 gives -1 and -1.
    if (iAt < 0 || iAt > iCount) {
        *pStart = *pEnd = -1;
        return QString();
    }
    *pStart = 0;
    *pEnd = iCount;
    return QString();
}

void TAccessibleLineEdit::deleteText(int iStart, int iEnd) {
    replaceText(iStart, iEnd, QString());
}

void TAccessibleLineEdit::insertText(int iOffset, const QString& sText) {
    replaceText(iOffset, iOffset, sText);
}

// An insertion arrives here as an empty range, a deletion as an empty replacement. With "chat",
// insertText(-1, "s") resolves both ends to 4 and proposes "chats" to setText, which may still
// refuse it.
void TAccessibleLineEdit::replaceText(int iStart, int iEnd, const QString& sText) {
    if (lineEdit()->isReadOnly() || lineEdit()->echoMode() != QLineEdit::Normal)
        return;
    const QString sOld = lineEdit()->text();
    iStart = std::clamp(resolve(iStart), 0, int(sOld.size()));
    // The start is the lower bound, so it has to be clamped first. A reversed range shrinks to an
    // insertion at its start: 3 and 1 become 3 and 3.
    iEnd = std::clamp(resolve(iEnd), iStart, int(sOld.size()));
    setText(QAccessible::Value, QString(sOld).replace(iStart, iEnd - iStart, sText));
}
