/*
 * Turns pasted or imported text into lines for a noun list. Comments and lines already in list
 * form pass unchanged, blank ones are dropped, and the rest are read as a noun with an optional
 * code after it. Nouns that cannot be used are reported by line number instead of stopping the
 * import.
 */
#include "importtext.h"

#include "listlines.h"
#include "nounlist.h"
#include "plural.h"
#include "utf8.h"

namespace {

// A line of a list with a code that names a rule, as copied out of one.
bool IsListLine(std::string_view sLine) {
    TNoun noun;
    return LineKindOf(sLine) == TLineKind::Noun && ParseNounLine(sLine, noun) &&
           !noun.Singular.empty() && KindHasRule(noun.Kind);
}

} // namespace

TImportedText ImportText(std::string_view sText) {
    TImportedText imported;
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sText, aLines, sTail);
    int iLine = 0;
    for (const TListLine& line : aLines) {
        // Counted before blank lines are skipped, so refused numbers match the source text, from
        // 1.
        ++iLine;
        const std::string_view sTrimmed = UTF8Trim(line.Text);
        if (sTrimmed.empty())
            continue;
        if (line.Text[0] == '#' || IsListLine(line.Text)) {
            imported.Lines.emplace_back(line.Text);
            continue;
        }
        // "cheval;chevaux" gives the noun "cheval"; "chevaux" is not a one-character code, so the
        // noun is added alone.
        const std::size_t iSeparator = sTrimmed.find_first_of(";\t");
        const std::string_view sNoun = UTF8Trim(sTrimmed.substr(0, iSeparator));
        const std::string_view sCode = iSeparator == std::string_view::npos
                                           ? std::string_view()
                                           : UTF8Trim(sTrimmed.substr(iSeparator + 1));
        if (sNoun.empty() || !NounFieldError(sNoun).empty()) {
            imported.Refused.push_back(iLine);
            continue;
        }
        if (sCode.size() == 1 && KindHasRule(sCode[0]))
            imported.Lines.push_back(FormatNounLine(sNoun, sCode[0]));
        else
            imported.Lines.emplace_back(sNoun);
    }
    return imported;
}
