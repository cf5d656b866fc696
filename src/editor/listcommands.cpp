/*
 * Undo commands that hold the lines before and after an edit; the old ones are read at
 * construction, so a command must be built before its change reaches the document.
 */
#include "listcommands.h"

TReplaceLinesCommand::TReplaceLinesCommand(TListDocument& docIn, TLinesChange changeIn,
                                           const QString& sText)
    : QUndoCommand(sText), doc(docIn), change(std::move(changeIn)) {
    // Replacing 2 lines at row 5 with 3 gives an inverse that replaces those 3 with the old 2.
    inverse = {change.Row, int(change.New.size()), doc.Lines(change.Row, change.Count)};
}

void TReplaceLinesCommand::redo() {
    doc.Replace(change);
}

void TReplaceLinesCommand::undo() {
    doc.Replace(inverse);
}

TSetLinesCommand::TSetLinesCommand(TListDocument& docIn, std::vector<TEdit> aEdits,
                                   const QString& sText)
    : QUndoCommand(sText), doc(docIn) {
    aRows.reserve(aEdits.size());
    aNew.reserve(aEdits.size());
    aOld.reserve(aEdits.size());
    for (TEdit& edit : aEdits) {
        aRows.push_back(edit.Row);
        // Old and new entries both take the line's present end, so only its text changes.
        aOld.push_back({std::string(doc.Text(edit.Row)), doc.End(edit.Row)});
        aNew.push_back({std::move(edit.Text), doc.End(edit.Row)});
    }
}

void TSetLinesCommand::redo() {
    Apply(true);
}

void TSetLinesCommand::undo() {
    Apply(false);
}

void TSetLinesCommand::Apply(bool bNew) {
    doc.SetTexts(aRows, bNew ? aNew : aOld);
}
