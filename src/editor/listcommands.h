// The changes of the list as undo steps: each command is one action of the
// teacher, undone and redone as a whole.
#pragma once

#include "listdocument.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

// Lines [Row, Row + Count) replaced by others: an edit, an insertion, a
// deletion, a move, an import or a paste.
class TReplaceLinesCommand : public QUndoCommand {
public:
    TReplaceLinesCommand(TListDocument& doc, TLinesChange change, const QString& sText);
    void redo() override;
    void undo() override;

private:
    TListDocument& doc;
    TLinesChange change;
    TLinesChange inverse;
};

// Lines here and there given a new text, each keeping its place and its end:
// codes confirmed, characters replaced all over the list.
class TSetLinesCommand : public QUndoCommand {
public:
    struct TEdit {
        int Row;
        std::string Text;
    };
    TSetLinesCommand(TListDocument& doc, std::vector<TEdit> aEdits, const QString& sText);
    void redo() override;
    void undo() override;

private:
    void Apply(bool bNew);

    TListDocument& doc;
    std::vector<int> aRows;
    std::vector<TDocLine> aNew;
    std::vector<TDocLine> aOld;
};
