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

bool Outside(const QString& sText, int iOffset) {
    return iOffset < 0 || iOffset > sText.size();
}

} // namespace

TTextItem TextItemAt(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary) {
    if (Outside(sText, iOffset))
        return {};
    const int iLength = int(sText.size());
    if (iLength == 0)
        return {0, 0};
    const std::vector<int> aOffsets = Boundaries(sText, boundary);
    const std::size_t i = IndexAt(aOffsets, iOffset, iLength, boundary);
    if (i + 1 >= aOffsets.size())
        return {iLength, iLength};
    return {aOffsets[i], aOffsets[i + 1]};
}

TTextItem TextItemBefore(const QString& sText, int iOffset,
                         QAccessible::TextBoundaryType boundary) {
    if (Outside(sText, iOffset))
        return {};
    const int iLength = int(sText.size());
    if (iLength == 0)
        return {0, 0};
    const std::vector<int> aOffsets = Boundaries(sText, boundary);
    const std::size_t i = IndexAt(aOffsets, iOffset, iLength, boundary);
    if (i == 0)
        return {0, 0};
    return {aOffsets[i - 1], aOffsets[i]};
}

TTextItem TextItemAfter(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary) {
    if (Outside(sText, iOffset))
        return {};
    const int iLength = int(sText.size());
    if (iLength == 0)
        return {0, 0};
    const std::vector<int> aOffsets = Boundaries(sText, boundary);
    const std::size_t i = IndexAt(aOffsets, iOffset, iLength, boundary);
    if (i + 2 >= aOffsets.size())
        return {iLength, iLength};
    return {aOffsets[i + 1], aOffsets[i + 2]};
}
