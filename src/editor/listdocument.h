// The list being edited: every line of its file with its line end, as it was
// read, and whatever follows a Ctrl-Z, so that a list saved without a change
// is the file it was, byte for byte. Lines change only through Replace(),
// which the undo commands call; the table model follows the signals.
#pragma once

#include "listlines.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// A line as a change puts it in.
struct TDocLine {
    std::string Text;
    TLineEnd End = TLineEnd::LF;
    bool operator==(const TDocLine&) const = default;
};

// Lines [Row, Row + Count) replaced by New.
struct TLinesChange {
    int Row = 0;
    int Count = 0;
    std::vector<TDocLine> New;
};

// More lines than a list of nouns ever holds; a file of a few hundred
// megabytes of line ends would otherwise take gigabytes to open.
inline constexpr std::size_t iMostLines = 2'000'000;

class TListDocument : public QObject {
    Q_OBJECT

public:
    explicit TListDocument(QObject* pParent = nullptr);

    // Takes the bytes of a list, UTF-8 as they will be written back.
    void Load(std::string sBytes);
    // The list as it is to be written: every line with its end, then the tail.
    std::string Bytes() const;

    int LineCount() const { return int(aLines.size()); }
    std::string_view Text(int iRow) const { return aLines[std::size_t(iRow)].Text; }
    TLineEnd End(int iRow) const { return aLines[std::size_t(iRow)].End; }
    TLineKind Kind(int iRow) const { return LineKindOf(Text(iRow)); }
    std::vector<TDocLine> Lines(int iRow, int iCount) const;
    // The lines of the header at the top, as ListHeader() takes them: all of
    // them in a list that has no noun yet.
    int HeaderLineCount() const {
        return int(::HeaderLineCount(aLines.size(),
                                     [this](std::size_t i) { return LineKindOf(aLines[i].Text); }));
    }
    // The line end that new lines take: the first one of the file, LF when
    // it has none.
    TLineEnd NewLineEnd() const { return endNew; }
    // Counts the changes, so that what is worked out from the lines knows
    // when it is out of date.
    std::uint64_t Revision() const { return iRevision; }

    // The change that replaces [iRow, iRow + iCount) by aNew and keeps every
    // line but the last ended: a new line that others follow takes the new
    // line end, and a last line without an end that new lines now follow
    // becomes part of the change and takes one.
    TLinesChange Plan(int iRow, int iCount, std::vector<TDocLine> aNew) const;
    // Makes a change, as planned.
    void Replace(const TLinesChange& change);
    // Gives the lines aRows[k] the texts aNew[k] in place, each keeping its
    // end, with one signal for them all: a change all over a long list
    // would otherwise repaint the table once a line.
    void SetTexts(const std::vector<int>& aRows, const std::vector<TDocLine>& aNew);

signals:
    void aboutToReset();
    void wasReset();
    void linesChanged(int iRow, int iCount);
    void aboutToInsertLines(int iRow, int iCount);
    void linesInserted(int iRow, int iCount);
    void aboutToRemoveLines(int iRow, int iCount);
    void linesRemoved(int iRow, int iCount);

private:
    std::string_view Keep(std::string sText);

    std::string sFile;                // the bytes as loaded
    std::deque<std::string> aWritten; // the text of every line a change brought
    std::vector<TListLine> aLines;
    std::string_view sTail;
    TLineEnd endNew = TLineEnd::LF;
    std::uint64_t iRevision = 0;
};
