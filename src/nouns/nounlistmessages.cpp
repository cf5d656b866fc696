/*
 * Formats line numbers and a reason into one French sentence, for a capped list with its separate
 * total or a complete list.
 */
#include "nounlistmessages.h"

std::string LinesMessage(const std::string& sFileName, const TNounLines& aShown, std::size_t iTotal,
                         std::string_view sReason) {
    std::string s = sFileName + (iTotal == 1 ? "\u00A0: ligne " : "\u00A0: lignes ");
    for (std::size_t i = 0; i < aShown.size() && i < iShownLines; ++i) {
        if (i > 0)
            s += ", ";
        s += std::to_string(aShown[i]);
    }
    if (iTotal > iShownLines) {
        // Counted from iTotal because the parser stores only five numbers: 7 lines give "et 2
        // autres".
        const std::size_t iMore = iTotal - iShownLines;
        s += " et " + std::to_string(iMore) + (iMore == 1 ? " autre" : " autres");
    }
    return s + "\u00A0: " + std::string(sReason);
}

std::string NounLinesMessage(const std::string& sFileName, const TNounLines& aLines,
                             std::string_view sReason) {
    // The list is complete here, so its size is the total.
    return LinesMessage(sFileName, aLines, aLines.size(), sReason);
}
