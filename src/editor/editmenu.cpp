// The "Édition" menu: undo and redo, rows cut, copied, pasted, added, deleted
// and moved, suggested codes confirmed, look-alike characters replaced, and
// the find. Rows are the list's: the table may show only some of them.
#include "listes.h"

#include "confirmbox.h"
#include "counted.h"
#include "importtext.h"
#include "listlines.h"
#include "nounlist.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QMimeData>

#include <algorithm>

namespace {

// Rows copied from the editor, line for line, blank lines and comments kept.
const QString sLinesMime = QStringLiteral("application/x-plurinoms-lignes");

} // namespace

// Source rows of the selection in ascending order, so that front() and back() are its first and
// last lines. The selection model gives view indexes in the order of selection, hence the mapping
// and the sort: rows picked as 7, then 2 come back as 2, 7. With nothing selected the current row
// stands in; an empty result means there is no current row either.
std::vector<int> TfListes::SelectedRows() const {
    std::vector<int> aRows;
    for (const QModelIndex& index : tvNouns->selectionModel()->selectedRows())
        aRows.push_back(filter.mapToSource(index).row());
    if (aRows.empty() && CurrentRow() >= 0)
        aRows.push_back(CurrentRow());
    std::sort(aRows.begin(), aRows.end());
    return aRows;
}

int TfListes::CurrentRow() const {
    const QModelIndex current = filter.mapToSource(tvNouns->currentIndex());
    return current.isValid() ? current.row() : -1;
}

// Just below the last selected row: rows 2 and 5 selected give 6. Without a selection or a current
// row, the end of the list.
int TfListes::InsertionRow() const {
    const std::vector<int> aRows = SelectedRows();
    return aRows.empty() ? doc.LineCount() : aRows.back() + 1;
}

int TfListes::NounInsertionRow() const {
    // In the header, nouns would split the text that tells how a list is
    // written.
    const int iRow = InsertionRow();
    // A row directly under the header goes to the end as well. With 4 header lines (rows 0 to 3),
    // insertion rows 1 to 4 become LineCount(), while 5 stays 5.
    return iRow <= doc.HeaderLineCount() ? doc.LineCount() : iRow;
}

// Selects iCount source rows from iFirst, full width, and scrolls to the first. Rows hidden by the
// filter have no view index and are passed over; when the first one is hidden, nothing changes at
// all, so commands that add rows call ShowAllRows before this.
void TfListes::SelectRows(int iFirst, int iCount) {
    QItemSelection selection;
    for (int iRow = iFirst; iRow < iFirst + iCount; ++iRow) {
        const QModelIndex index = filter.mapFromSource(model.index(iRow, 0));
        if (index.isValid())
            selection.select(index, index.siblingAtColumn(TListModel::iColumns - 1));
    }
    const QModelIndex first = filter.mapFromSource(model.index(iFirst, TListModel::colNoun));
    if (!first.isValid())
        return;
    // The current index moves with NoUpdate so that it does not touch the selection; the range
    // then replaces the old selection in one step. The noun column is made current, ready for
    // typing.
    tvNouns->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    tvNouns->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    tvNouns->scrollTo(first);
}

void TfListes::mEditUndoClick(QObject* /*Sender*/) {
    if (!stack.canUndo())
        return;
    // Read before undo(): afterwards undoText() names the step before this one. Redo has the same
    // order for the same reason.
    const QString sStep = stack.undoText();
    stack.undo();
    ShowChange(sStep.isEmpty() ? QStringLiteral("Annulé.")
                               : QStringLiteral("Annulé\u00A0: ") + sStep + u'.');
}

void TfListes::mEditRedoClick(QObject* /*Sender*/) {
    if (!stack.canRedo())
        return;
    const QString sStep = stack.redoText();
    stack.redo();
    ShowChange(sStep.isEmpty() ? QStringLiteral("Refait.")
                               : QStringLiteral("Refait\u00A0: ") + sStep + u'.');
}

void TfListes::mEditCopyClick(QObject* /*Sender*/) {
    const std::vector<int> aRows = SelectedRows();
    if (aRows.empty())
        return;
    std::string sLines;
    for (const int iRow : aRows) {
        sLines.append(doc.Text(iRow));
        sLines += '\n';
    }
    // Two forms of the same lines: the private one keeps the exact bytes for a paste into the
    // editor, the plain text serves other programs. The clipboard takes ownership of pData, so it
    // is not deleted here.
    auto* pData = new QMimeData;
    pData->setData(sLinesMime, QByteArray::fromStdString(sLines));
    pData->setText(QString::fromStdString(sLines));
    QApplication::clipboard()->setMimeData(pData);
    ShowStatus(CountedText(aRows.size(), "ligne copiée.", "lignes copiées."));
}

// The copy must come first, since it reads the lines that the deletion removes. Both work on the
// same SelectedRows(), and both do nothing when it is empty.
void TfListes::mEditCutClick(QObject* Sender) {
    mEditCopyClick(Sender);
    mEditDeleteClick(Sender);
}

void TfListes::mEditPasteClick(QObject* /*Sender*/) {
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    if (!pData)
        return;
    // The private format is tried first: the clipboard filled by mEditCopyClick also has text, and
    // that path would send the lines through ImportText instead of inserting them as they are.
    if (pData->hasFormat(sLinesMime)) {
        const QByteArray aLines = pData->data(sLinesMime);
        std::vector<std::string> aNew;
        for (const QByteArray& sLine : aLines.split('\n'))
            aNew.push_back(sLine.toStdString());
        // "a\nb\n" splits into "a", "b" and an empty piece; without this, each paste would add a
        // blank line after the two copied.
        if (!aNew.empty() && aLines.endsWith('\n'))
            aNew.pop_back(); // the end of the last line starts no other
        ShowAllRows();
        // InsertionRow, not NounInsertionRow: these lines may be comments or blanks, which may go
        // into the header.
        const int iRow = InsertionRow();
        model.InsertLines(iRow, aNew, QStringLiteral("Collage de lignes"));
        SelectRows(iRow, int(aNew.size()));
    } else if (pData->hasText()) {
        InsertText(pData->text(), QStringLiteral("Collage de noms"));
    }
}

// Shared by the paste of plain text and the import of a file. ImportText sorts the text into lines
// to insert, a title line left out and the numbers of the lines refused; the last two are reported
// in the status.
void TfListes::InsertText(const QString& sText, const QString& sAction) {
    const TImportedText imported = ImportText(sText.toStdString());
    ShowAllRows();
    const int iRow = NounInsertionRow();
    model.InsertLines(iRow, imported.Lines, sAction);
    SelectRows(iRow, int(imported.Lines.size()));
    QString sStatus = CountedText(imported.Lines.size(), "ligne ajoutée", "lignes ajoutées") +
                      QStringLiteral("\u00A0; les codes suggérés sont à confirmer (%1).")
                          .arg(mEditConfirm->shortcut().toString(QKeySequence::NativeText));
    if (!imported.Header.empty())
        sStatus += QStringLiteral(" Ligne d'en-tête «\u00A0%1\u00A0» laissée de côté.")
                       .arg(QString::fromStdString(imported.Header));
    if (!imported.Refused.empty()) {
        QStringList aLines;
        for (const int iLine : imported.Refused)
            aLines << QString::number(iLine);
        sStatus += u' ' +
                   CountedText(aLines.size(), "ligne laissée de côté", "lignes laissées de côté") +
                   QStringLiteral(", nom trop long ou vide\u00A0: ") +
                   aLines.join(QStringLiteral(", ")) + u'.';
    }
    // The offer comes before the status because mEditLookalikesClick, when the teacher accepts,
    // ends with a message of its own, which would otherwise replace the account of the import.
    OfferLookalikes();
    ShowStatus(sStatus);
}

// Resets both lists and the problems box. A new row that the filter hid would have no view index:
// SelectRows would return early and mEditAddClick would have no cell to edit.
void TfListes::ShowAllRows() {
    // New rows show whatever the filters were.
    cbCode->setCurrentIndex(0);
    cbGroup->setCurrentIndex(0);
    ckProblems->setChecked(false);
}

void TfListes::mEditAddClick(QObject* /*Sender*/) {
    ShowAllRows();
    const int iRow = NounInsertionRow();
    // The blank line is in the list before the teacher types: edit() needs an existing cell, so
    // giving up the edit does not take the row away.
    model.InsertLines(iRow, {std::string()}, QStringLiteral("Ajout d'un nom"));
    SelectRows(iRow, 1);
    tvNouns->setFocus();
    tvNouns->edit(filter.mapFromSource(model.index(iRow, TListModel::colNoun)));
}

void TfListes::mEditDeleteClick(QObject* /*Sender*/) {
    const std::vector<int> aRows = SelectedRows();
    if (aRows.empty())
        return;
    model.RemoveLines(aRows);
    // Selects the line that took the place of the first one deleted, or the new last line. With
    // rows 3 and 4 deleted from 5 lines, 3 are left and min(3, 2) gives row 2.
    if (doc.LineCount() > 0)
        SelectRows(std::min(aRows.front(), doc.LineCount() - 1), 1);
    ShowChange(CountedText(aRows.size(), "ligne supprimée.", "lignes supprimées."));
}

void TfListes::MoveSelection(int iBy) {
    const std::vector<int> aRows = SelectedRows();
    // False when nothing was moved; the selection and the status then stay as they were.
    if (!model.MoveLines(aRows, iBy))
        return;
    // Makes the first moved row current and brings it into view. It leaves that row alone
    // selected, so the whole set is selected again at the end.
    SelectRows(aRows.front() + iBy, 1);
    ShowChange(CountedText(aRows.size(), iBy < 0 ? "ligne montée." : "ligne descendue.",
                           iBy < 0 ? "lignes montées." : "lignes descendues."));
    // Built row by row because the selection may have gaps, which SelectRows cannot express: rows
    // 2 and 5 moved by 1 become 3 and 6.
    QItemSelection selection;
    for (const int iRow : aRows) {
        const QModelIndex index = filter.mapFromSource(model.index(iRow + iBy, 0));
        selection.select(index, index.siblingAtColumn(TListModel::iColumns - 1));
    }
    tvNouns->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TfListes::mEditMoveUpClick(QObject* /*Sender*/) {
    MoveSelection(-1);
}

void TfListes::mEditMoveDownClick(QObject* /*Sender*/) {
    MoveSelection(1);
}

void TfListes::mEditConfirmClick(QObject* /*Sender*/) {
    const std::vector<TSuggestedCode> aCodes = model.SuggestedCodes(SelectedRows());
    if (aCodes.empty()) {
        ShowStatus(QStringLiteral("Aucun code suggéré à confirmer dans la sélection."));
        return;
    }
    // CodesToConfirm returns the codes to confirm, which may be fewer than those suggested. With
    // 10 suggested and 7 confirmed, the status counts 7 confirmed and 3 left.
    const int iConfirmed = model.ConfirmSuggested(CodesToConfirm(this, aCodes));
    QString sStatus = CountedText(iConfirmed, "code confirmé.", "codes confirmés.");
    if (const int iLeft = int(aCodes.size()) - iConfirmed; iLeft > 0)
        sStatus += u' ' + CountedText(iLeft, "code suggéré reste à confirmer.",
                                      "codes suggérés restent à confirmer.");
    ShowChange(sStatus);
}

void TfListes::mEditLookalikesClick(QObject* /*Sender*/) {
    std::vector<int> aLeftRows;
    const int iReplaced = model.ReplaceLookalikes(&aLeftRows);
    QStringList aStatus;
    // "Aucun caractère" is said just when nothing was replaced and nothing was left. If every
    // character found had to stay, the first sentence is dropped and the second one alone explains
    // why.
    if (iReplaced > 0 || aLeftRows.empty())
        aStatus << (iReplaced == 0
                        ? QStringLiteral("Aucun caractère typographique dans les noms.")
                        : CountedText(iReplaced, "caractère remplacé.", "caractères remplacés."));
    // Named, so that the teacher can shorten those nouns by hand.
    if (!aLeftRows.empty()) {
        // The message counts lines from 1, the model rows from 0.
        TNounLines aLines;
        for (const int iRow : aLeftRows)
            aLines.push_back(iRow + 1);
        aStatus << QString::fromStdString(NounLinesMessage("Caractères non remplacés", aLines,
                                                           "le nom ne tiendrait plus dans ses " +
                                                               std::to_string(iNounFieldChars) +
                                                               " caractères."));
    }
    ShowChange(aStatus.join(u' '));
}

void TfListes::mEditFindClick(QObject* /*Sender*/) {
    edFind->setFocus();
    edFind->selectAll();
}

void TfListes::mEditFindNextClick(QObject* /*Sender*/) {
    if (edFind->text().trimmed().isEmpty()) {
        mEditFindClick(this);
        return;
    }
    // Starts after the current row and wraps, so the current row is tried last. With no current
    // row, row() is -1 and the search begins at 0.
    FindFrom(tvNouns->currentIndex().row() + 1, true);
}

// iViewRow counts rows as the table shows them. With 5 rows and a start at 3, a wrapping search
// visits 3, 4, 0, 1, 2 and one without wrapping 3, 4. A start at 5, just past the end, becomes 0
// when wrapping and makes no step otherwise.
bool TfListes::FindFrom(int iViewRow, bool bWrap) {
    const QString sWanted = edFind->text().trimmed();
    const int iRows = filter.rowCount();
    if (sWanted.isEmpty() || iRows == 0)
        return false;
    const int iSteps = bWrap ? iRows : iRows - iViewRow;
    for (int iStep = 0; iStep < iSteps; ++iStep) {
        const int iRow = (iViewRow + iStep) % iRows;
        const int iSource = filter.mapToSource(filter.index(iRow, 0)).row();
        // Comments, blanks and other lines without a noun are passed over, so a word in the header
        // is never found.
        const TLineKind kind = doc.Kind(iSource);
        if (kind != TLineKind::Noun && kind != TLineKind::Short)
            continue;
        // The noun alone is compared, not the whole line. Case is ignored but accents count:
        // "ecole" does not find "école".
        if (QString::fromStdString(NounLineNoun(doc.Text(iSource)))
                .contains(sWanted, Qt::CaseInsensitive)) {
            SelectRows(iSource, 1);
            // Clears the message that an earlier, failed search may have left.
            ShowStatus(QString());
            return true;
        }
    }
    ShowStatus(QStringLiteral("«\u00A0%1\u00A0» n'est pas dans la liste.").arg(sWanted));
    return false;
}
