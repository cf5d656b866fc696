// The model's actions on whole lines, each one undo step: lines inserted,
// removed and moved, suggested codes listed and confirmed, look-alike
// characters replaced all over the list.
#include "listmodel.h"

#include "listcommands.h"
#include "lookalike.h"
#include "nounlinefree.h"
#include "plural.h"
#include "utf8.h"

#include <algorithm>

void TListModel::InsertLines(int iRow, const std::vector<std::string>& aLines,
                             const QString& sAction) {
    if (aLines.empty())
        return;
    std::vector<TDocLine> aNew;
    aNew.reserve(aLines.size());
    for (const std::string& sLine : aLines)
        aNew.push_back({sLine, doc.NewLineEnd()});
    stack.push(new TReplaceLinesCommand(doc, doc.Plan(iRow, 0, std::move(aNew)), sAction));
}

std::vector<std::vector<int>> TListModel::Blocks(std::vector<int> aRows) const {
    std::sort(aRows.begin(), aRows.end());
    aRows.erase(std::unique(aRows.begin(), aRows.end()), aRows.end());
    std::vector<std::vector<int>> aBlocks;
    for (const int iRow : aRows) {
        if (iRow < 0 || iRow >= doc.LineCount())
            continue;
        if (aBlocks.empty() || aBlocks.back().back() + 1 != iRow)
            aBlocks.emplace_back();
        aBlocks.back().push_back(iRow);
    }
    return aBlocks;
}

void TListModel::RemoveLines(std::vector<int> aRows) {
    const auto aBlocks = Blocks(std::move(aRows));
    if (aBlocks.empty())
        return;
    stack.beginMacro(QStringLiteral("Suppression de lignes"));
    // From the bottom up, so that the rows of the blocks above stay where they are.
    for (auto it = aBlocks.rbegin(); it != aBlocks.rend(); ++it)
        stack.push(
            new TReplaceLinesCommand(doc, doc.Plan(it->front(), int(it->size()), {}), QString()));
    stack.endMacro();
}

bool TListModel::MoveLines(std::vector<int> aRows, int iBy) {
    auto aBlocks = Blocks(std::move(aRows));
    if (aBlocks.empty() || (iBy < 0 && aBlocks.front().front() == 0) ||
        (iBy > 0 && aBlocks.back().back() == doc.LineCount() - 1))
        return false;
    if (iBy > 0)
        std::reverse(aBlocks.begin(), aBlocks.end());
    stack.beginMacro(iBy < 0 ? QStringLiteral("Monter des lignes")
                             : QStringLiteral("Descendre des lignes"));
    for (const std::vector<int>& block : aBlocks) {
        // The block and the line it passes trade places.
        const int iFirst = iBy < 0 ? block.front() - 1 : block.front();
        const int iCount = int(block.size()) + 1;
        std::vector<TDocLine> aNew = doc.Lines(iFirst, iCount);
        if (iBy < 0)
            std::rotate(aNew.begin(), aNew.begin() + 1, aNew.end());
        else
            std::rotate(aNew.rbegin(), aNew.rbegin() + 1, aNew.rend());
        // The last line keeps the file's ending, with or without a line end.
        if (iFirst + iCount == doc.LineCount())
            std::swap(aNew.back().End, aNew[iBy < 0 ? aNew.size() - 2 : 0].End);
        stack.push(
            new TReplaceLinesCommand(doc, doc.Plan(iFirst, iCount, std::move(aNew)), QString()));
    }
    stack.endMacro();
    return true;
}

namespace {

// A line with its look-alike characters replaced, how many were, and whether
// the line was left because its noun would no longer fit.
struct TWithoutLookalikes {
    std::string Text;
    int Count = 0;
    bool Left = false;
};

// The line with the look-alike characters of its noun, its code and the
// plurals it gives replaced, a noun line written again in its columns (a
// ligature or an invisible character changes the noun's length). The line
// as it is when there is none, or, marked Left, when the noun would no
// longer fit: a line without a code grown to 31 characters would have its
// last letter read as the code.
TWithoutLookalikes WithoutLookalikes(std::string_view sText) {
    const TLineKind kind = LineKindOf(sText);
    if (kind == TLineKind::Short) {
        const int iCount = ::CountLookalikes(sText);
        if (iCount == 0)
            return {std::string(sText)};
        std::string sNoun(UTF8Trim(ReplaceLookalikes(sText)));
        if (!NounFieldError(sNoun).empty())
            return {std::string(sText), 0, true};
        return {std::move(sNoun), iCount};
    }
    TNoun noun;
    if (kind != TLineKind::Noun || !ParseNounLine(sText, noun))
        return {std::string(sText)};
    const TLookalike* pCode = FindLookalike(NounLineCode(sText));
    const bool bCode = pCode && pCode->Typed.size() == 1;
    const int iInNoun = ::CountLookalikes(noun.Singular);
    const std::string sNoun(UTF8Trim(ReplaceLookalikes(noun.Singular)));
    std::string sFree(NounLineFree(sText));
    int iInPlurals = 0;
    if (noun.Kind == cGivenKind) {
        const TFreePart part = SplitFreePart(sFree);
        iInPlurals = ::CountLookalikes(part.Text);
        if (iInPlurals > 0)
            sFree = ReplaceLookalikes(part.Text) + std::string(part.Comment);
    }
    if (iInNoun == 0 && !bCode && iInPlurals == 0)
        return {std::string(sText)};
    if (!NounFieldError(sNoun).empty())
        return {std::string(sText), 0, true};
    return {FormatNounLine(sNoun, bCode ? pCode->Typed : NounLineCode(sText), sFree),
            iInNoun + (bCode ? 1 : 0) + iInPlurals};
}

} // namespace

int TListModel::CountLookalikes() const {
    int iCount = 0;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow)
        iCount += WithoutLookalikes(doc.Text(iRow)).Count;
    return iCount;
}

int TListModel::ReplaceLookalikes(std::vector<int>* pLeftRows) {
    std::vector<TSetLinesCommand::TEdit> aEdits;
    int iCount = 0;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        TWithoutLookalikes line = WithoutLookalikes(doc.Text(iRow));
        if (line.Left && pLeftRows)
            pLeftRows->push_back(iRow);
        if (line.Count == 0)
            continue;
        iCount += line.Count;
        aEdits.push_back({iRow, std::move(line.Text)});
    }
    if (!aEdits.empty())
        stack.push(new TSetLinesCommand(
            doc, std::move(aEdits), QStringLiteral("Remplacement des caractères typographiques")));
    return iCount;
}
