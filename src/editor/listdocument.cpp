/*
 * Holds the list as lines whose texts are views into either the loaded bytes or the strings that
 * later changes brought, so loading copies no line. An edit is first worked out by Plan(), which
 * settles the line ends without touching the list, then carried out by Replace(), while SetTexts()
 * changes scattered texts in place. Both raise the revision before they signal, so a slot that
 * compares revisions sees that its results are stale.
 */
#include "listdocument.h"

#include <algorithm>

TListDocument::TListDocument(QObject* pParent) : QObject(pParent) {}

void TListDocument::Load(std::string sBytes) {
    emit aboutToReset();
    aWritten.clear();
    // The bytes must be in their final place before the split, since the lines and the tail are
    // views into them.
    sFile = std::move(sBytes);
    SplitListLines(sFile, aLines, sTail);
    endNew = TLineEnd::LF;
    for (const TListLine& line : aLines)
        if (line.End != TLineEnd::None) {
            endNew = line.End;
            break;
        }
    ++iRevision;
    emit wasReset();
}

std::string TListDocument::Bytes() const {
    std::string s;
    // Only an estimate: edits can make the list longer than the file was, and the string then
    // grows.
    s.reserve(sFile.size() + sTail.size());
    for (const TListLine& line : aLines) {
        s.append(line.Text);
        s.append(LineEndBytes(line.End));
    }
    s.append(sTail);
    return s;
}

std::vector<TDocLine> TListDocument::Lines(int iRow, int iCount) const {
    std::vector<TDocLine> aOut;
    aOut.reserve(std::size_t(iCount));
    for (int i = iRow; i < iRow + iCount; ++i)
        aOut.push_back({std::string(Text(i)), End(i)});
    return aOut;
}

TLinesChange TListDocument::Plan(int iRow, int iCount, std::vector<TDocLine> aNew) const {
    TLinesChange change{iRow, iCount, std::move(aNew)};
    // Only the last line can lack an end; lines put after it give it one.
    if (iRow > 0 && iRow == LineCount() && iCount == 0 && !change.New.empty() &&
        End(iRow - 1) == TLineEnd::None) {
        // With three lines, the last without an end, a line added at row 3 becomes: replace row 2,
        // count 1, by the old last line, now ended, and the new one.
        change.Row = iRow - 1;
        change.Count = 1;
        change.New.insert(change.New.begin(), TDocLine{std::string(Text(iRow - 1)), endNew});
    }
    const bool bReachesEnd = change.Row + change.Count == LineCount();
    for (std::size_t k = 0; k < change.New.size(); ++k) {
        const bool bLast = bReachesEnd && k + 1 == change.New.size();
        if (!bLast && change.New[k].End == TLineEnd::None)
            change.New[k].End = endNew;
    }
    return change;
}

// Rows common to both sides are overwritten, then the difference is removed or inserted after
// them: 3 lines replaced by 5 signal 3 changed at Row and 2 inserted at Row + 3.
void TListDocument::Replace(const TLinesChange& change) {
    const int iNew = int(change.New.size());
    const int iCommon = std::min(change.Count, iNew);
    ++iRevision;
    for (int k = 0; k < iCommon; ++k) {
        const TDocLine& line = change.New[std::size_t(k)];
        aLines[std::size_t(change.Row + k)] = {Keep(line.Text), line.End};
    }
    if (iCommon > 0)
        emit linesChanged(change.Row, iCommon);
    const int iAt = change.Row + iCommon;
    if (change.Count > iNew) {
        const int iRemoved = change.Count - iNew;
        emit aboutToRemoveLines(iAt, iRemoved);
        aLines.erase(aLines.begin() + iAt, aLines.begin() + iAt + iRemoved);
        emit linesRemoved(iAt, iRemoved);
    } else if (iNew > change.Count) {
        const int iInserted = iNew - change.Count;
        emit aboutToInsertLines(iAt, iInserted);
        std::vector<TListLine> aInserted;
        aInserted.reserve(std::size_t(iInserted));
        for (int k = iCommon; k < iNew; ++k) {
            const TDocLine& line = change.New[std::size_t(k)];
            aInserted.push_back({Keep(line.Text), line.End});
        }
        aLines.insert(aLines.begin() + iAt, aInserted.begin(), aInserted.end());
        emit linesInserted(iAt, iInserted);
    }
}

void TListDocument::SetTexts(const std::vector<int>& aRows, const std::vector<TDocLine>& aNew) {
    if (aRows.empty())
        return;
    ++iRevision;
    for (std::size_t k = 0; k < aRows.size(); ++k)
        aLines[std::size_t(aRows[k])].Text = Keep(aNew[k].Text);
    // The rows may come in any order; the signal spans them all, untouched ones between included:
    // rows 9 and 2 give linesChanged(2, 8).
    const auto [itFirst, itLast] = std::minmax_element(aRows.begin(), aRows.end());
    emit linesChanged(*itFirst, *itLast - *itFirst + 1);
}

std::string_view TListDocument::Keep(std::string sText) {
    // A deque never moves what it holds, so the views into it stay valid.
    return aWritten.emplace_back(std::move(sText));
}
