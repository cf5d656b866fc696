#include "textitems.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

// The offsets at which items of the kind boundary begin and end, from 0 to
// the length, in ascending order.
std::vector<int> Boundaries(const QString& sText, QAccessible::TextBoundaryType boundary) {
    const int iLength = int(sText.size());
    std::vector<int> aOffsets{0};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default: // lines, paragraphs, no boundary: the one line
        if (iLength > 0)
            aOffsets.push_back(iLength);
        return aOffsets;
    }
    QTextBoundaryFinder finder(type, sText);
    // Each step moves forward or ends: the loop ends within length + 1 steps.
    for (qsizetype iAt = finder.toNextBoundary(); iAt > aOffsets.back() && iAt <= iLength;
         iAt = finder.toNextBoundary()) {
        // Between words, a run of blanks and punctuation is one item: only
        // the starts and ends of words divide it.
        const bool bWordEdge = finder.boundaryReasons() &
                               (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
        if (type != QTextBoundaryFinder::Word || bWordEdge || iAt == iLength)
            aOffsets.push_back(int(iAt));
    }
    if (aOffsets.back() != iLength)
        aOffsets.push_back(iLength);
    return aOffsets;
}

// The index of the item that holds iOffset among those that aOffsets
// delimit; the number of items for the empty character at the end.
std::size_t IndexAt(const std::vector<int>& aOffsets, int iOffset, int iLength,
                    QAccessible::TextBoundaryType boundary) {
    const std::size_t iItems = aOffsets.size() - 1;
    if (iOffset == iLength)
        return boundary == QAccessible::CharBoundary ? iItems : iItems - 1;
    std::size_t i = 0;
    while (i + 1 < iItems && aOffsets[i + 1] <= iOffset)
        ++i;
    return i;
}

// The item iStep items away from the one that holds iOffset: -1 the one
// before, 0 that one, 1 the one after; empty past either end.
TTextItem ItemNear(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary,
                   int iStep) {
    if (iOffset < 0 || iOffset > sText.size())
        return {};
    const int iLength = int(sText.size());
    if (iLength == 0)
        return {0, 0};
    const std::vector<int> aOffsets = Boundaries(sText, boundary);
    const auto i = qsizetype(IndexAt(aOffsets, iOffset, iLength, boundary)) + iStep;
    if (i < 0)
        return {0, 0};
    if (i + 1 >= qsizetype(aOffsets.size()))
        return {iLength, iLength};
    return {aOffsets[std::size_t(i)], aOffsets[std::size_t(i) + 1]};
}

} // namespace

TTextItem TextItemAt(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary) {
    return ItemNear(sText, iOffset, boundary, 0);
}

TTextItem TextItemBefore(const QString& sText, int iOffset,
                         QAccessible::TextBoundaryType boundary) {
    return ItemNear(sText, iOffset, boundary, -1);
}

TTextItem TextItemAfter(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary) {
    return ItemNear(sText, iOffset, boundary, 1);
}
