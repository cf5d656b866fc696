/*
 * Sorts the lines of a text brought from elsewhere into lines for a noun list, refused line
 * numbers and a table header. ImportText drops blank lines, tests the first remaining one with
 * IsHeaderLine, keeps comments and complete list lines as they are, and splits the others into
 * noun and code. A noun that NounFieldError objects to goes to Refused instead of Lines.
 */
#include "importtext.h"

#include "listlines.h"
#include "nounlinefree.h"
#include "nounlist.h"
#include "plural.h"
#include "utf8.h"

#include <algorithm>
#include <initializer_list>

namespace {

// A line of a list with a code that names a rule, as copied out of one.
bool IsListLine(std::string_view sLine) {
    TNoun noun;
    return LineKindOf(sLine) == TLineKind::Noun && ParseNounLine(sLine, noun) &&
           !noun.Singular.empty() && KindHasRule(noun.Kind);
}

// A cell of a header row: trimmed, out of its quotes, in small letters.
std::string HeaderCell(std::string_view sCell) {
    sCell = UTF8Trim(sCell);
    // The size test keeps a lone quote from serving as both ends.
    if (sCell.size() >= 2 && sCell.front() == '"' && sCell.back() == '"')
        sCell = UTF8Trim(sCell.substr(1, sCell.size() - 2));
    std::string sWord(sCell);
    // Only ASCII letters change; the header words compared contain no others.
    for (char& c : sWord)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return sWord;
}

bool OneOf(const std::string& sWord, std::initializer_list<std::string_view> aWords) {
    return std::find(aWords.begin(), aWords.end(), sWord) != aWords.end();
}

} // namespace

bool IsHeaderLine(std::string_view sLine) {
    const std::size_t iFirst = sLine.find_first_of(";,\t");
    if (iFirst == std::string_view::npos)
        return false;
    const std::string_view sRest = sLine.substr(iFirst + 1);
    const std::string sNoun = HeaderCell(sLine.substr(0, iFirst));
    // Further columns are ignored: "nom;code;remarque" is a header too.
    const std::string sCode = HeaderCell(sRest.substr(0, sRest.find_first_of(";,\t")));
    return OneOf(sNoun, {"nom", "noms", "mot", "mots", "singulier", "noun", "nouns", "word",
                         "words", "singular"}) &&
           OneOf(sCode, {"code", "codes", "kind", "type"});
}

TImportedText ImportText(std::string_view sText) {
    TImportedText imported;
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sText, aLines, sTail);
    int iLine = 0;
    bool bSeenLine = false;
    for (const TListLine& line : aLines) {
        // Blank and header lines are counted as well, so that Refused matches the teacher's text:
        // a bad noun after a header and a blank line is 3.
        ++iLine;
        const std::string_view sTrimmed = UTF8Trim(line.Text);
        if (sTrimmed.empty())
            continue;
        // Only the first line that holds anything can head a table.
        const bool bFirst = !bSeenLine;
        bSeenLine = true;
        if (bFirst && IsHeaderLine(sTrimmed)) {
            imported.Header = sTrimmed;
            continue;
        }
        // Text[0] exists because the trimmed text is not empty.
        if (line.Text[0] == '#' || IsListLine(line.Text)) {
            imported.Lines.emplace_back(line.Text);
            continue;
        }
        const std::size_t iSeparator = sTrimmed.find_first_of(";\t");
        const std::string_view sNoun = UTF8Trim(sTrimmed.substr(0, iSeparator));
        const std::string_view sCode = iSeparator == std::string_view::npos
                                           ? std::string_view()
                                           : UTF8Trim(sTrimmed.substr(iSeparator + 1));
        if (sNoun.empty() || !NounFieldError(sNoun).empty()) {
            imported.Refused.push_back(iLine);
            continue;
        }
        // "=" alone has no plural to give: the noun waits for its code.
        if (sCode.size() == 1 && KindHasRule(sCode[0]) && sCode[0] != cGivenKind)
            imported.Lines.push_back(FormatNounLine(sNoun, sCode[0]));
        else
            imported.Lines.emplace_back(sNoun);
    }
    return imported;
}
