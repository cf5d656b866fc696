/*
 * Rewrites a word list line by line. SuggestList copies blank lines, comments and lines that
 * already have a code, and gives the others to SuggestedLine. An empty result from there means
 * failure, with the reason in sFailure: the word then stays in the list as a comment and is also
 * added to Failures.
 */
#include "suggestlist.h"

#include "checkplurals.h"
#include "encoding.h"
#include "french.h"
#include "listlines.h"
#include "nounlist.h"
#include "plural.h"
#include "suggestion.h"

namespace {

// A line of 31 characters or more whose character 31 is a code (a noun line
// already), as the loader reads it.
bool HasCode(std::string_view sLine) {
    const std::string_view sCode = NounLineCode(sLine);
    // The size test comes first: it keeps an empty code from being indexed and turns down a
    // character of several bytes.
    return sCode.size() == 1 && KindHasRule(sCode[0]);
}

// The line of the suggestion, or the reason why there is none.
std::string SuggestedLine(std::string_view sWord, const TWordLookup* pDictionary,
                          std::string& sFailure) {
    const TSuggestion suggestion = SuggestNoun(sWord, pDictionary);
    if (suggestion.Kind == 0) {
        sFailure = suggestion.Failure;
        return {};
    }
    // The singular to be written is checked, not the word as typed, since the suggestion may have
    // changed it.
    if (sFailure = NounFieldError(suggestion.Singular); !sFailure.empty())
        return {};
    std::string sFree = GivenPluralsText(suggestion);
    if (suggestion.Change != TNounChange::None)
        sFree += "  # écrit " + QuotedShown(suggestion.Typed);
    return FormatNounLine(suggestion.Singular, suggestion.Kind, sFree);
}

} // namespace

TSuggestedList SuggestList(std::string_view sData, std::string_view sFileName,
                           const TWordLookup* pDictionary) {
    TSuggestedList result;
    // Left in place, the mark would be read as part of the first line.
    if (sData.starts_with(sUtf8Bom))
        sData.remove_prefix(sUtf8Bom.size());
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sData, aLines, sTail);
    for (std::size_t i = 0; i < aLines.size(); ++i) {
        const std::string_view sLine = aLines[i].Text;
        const TLineKind kind = LineKindOf(sLine);
        if (kind == TLineKind::Blank || kind == TLineKind::Comment || HasCode(sLine)) {
            result.List.append(sLine);
        } else {
            std::string sFailure;
            const std::string sSuggested = SuggestedLine(sLine, pDictionary, sFailure);
            if (sSuggested.empty()) {
                const std::string sReason = QuotedShown(sLine) + "\u00A0: " + sFailure;
                result.List += "# " + sReason;
                // Indexes start at 0 and line numbers at 1, so the first line is reported as
                // "FILE:1: ".
                result.Failures.push_back(std::string(sFileName) + ":" + std::to_string(i + 1) +
                                          ": " + sReason);
            } else {
                result.List += sSuggested;
            }
        }
        result.List += "\n";
    }
    return result;
}
