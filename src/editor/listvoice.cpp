// What a screen reader hears of the editor beyond the control with the
// focus: every status message, with the row it leaves the teacher on after
// an action on the list; and the current cell, not only the table, each time
// the keyboard comes back to the table.
#include "listes.h"

#include "announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace {

// Speaks the current cell of pView as the focus, when the view has it: the
// view itself tells only its own name and size when it gets the focus back
// (from an edit, a dialog or a menu).
class TCellOnFocus : public QObject {
public:
    explicit TCellOnFocus(QTableView* pView) : QObject(pView), pView(pView) {
        pView->installEventFilter(this);
    }
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { tell(); });
        return false;
    }

private:
    void tell() {
        const QModelIndex current = pView->currentIndex();
        // While a cell is edited, its editor has the focus.
        if (!pView->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(pView);
        QAccessibleTableInterface* pCells = pTable ? pTable->tableInterface() : nullptr;
        QAccessibleInterface* pCell =
            pCells ? pCells->cellAt(current.row(), current.column()) : nullptr;
        if (!pCell)
            return;
        QAccessibleEvent event(pCell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    QTableView* pView;
};

} // namespace

void TfListes::ConnectVoice() {
    new TCellOnFocus(tvNouns);
}

QString TfListes::CurrentReading() const {
    const QModelIndex current = tvNouns->currentIndex();
    if (!current.isValid())
        return QString();
    return current.siblingAtColumn(TListModel::colNoun).data(Qt::AccessibleTextRole).toString();
}

void TfListes::ShowStatus(const QString& sText) {
    sbStatus->showMessage(sText);
    if (!sText.isEmpty())
        AnnounceWhenActive(*this, sText);
}

void TfListes::ShowChange(const QString& sText) {
    sbStatus->showMessage(sText);
    QString sMessage = sText;
    if (const QString sRow = CurrentReading(); !sRow.isEmpty())
        sMessage += (sMessage.isEmpty() ? QString() : QStringLiteral(" ")) + sRow;
    if (!sMessage.isEmpty())
        AnnounceWhenActive(*this, sMessage);
}
