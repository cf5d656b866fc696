/*
 * Cuts list text into lines, sorts them by kind, and takes apart or builds noun lines: a noun
 * field of iNounFieldChars characters, one code character, then free text. Widths are counted in
 * UTF-8 characters, not bytes. SplitListLines and CountListLines step over line ends in the same
 * way, so their counts agree. The lines and the tail are views into the caller's data, which must
 * outlive them.
 */
#include "listlines.h"

#include "nounlist.h"
#include "nounlistlines.h"
#include "utf8.h"

// None gives no bytes, so a line's text plus these bytes is exactly what stood in the data.
std::string_view LineEndBytes(TLineEnd end) {
    switch (end) {
    case TLineEnd::LF:
        return "\n";
    case TLineEnd::CRLF:
        return "\r\n";
    case TLineEnd::CR:
        return "\r";
    case TLineEnd::None:
        break;
    }
    return {};
}

void SplitListLines(std::string_view sData, std::vector<TListLine>& aLines,
                    std::string_view& sTail) {
    aLines.clear();
    sTail = std::string_view();
    // A noun list has a line every 30 bytes or so.
    aLines.reserve(sData.size() / 24 + 1);
    std::size_t i = 0;
    while (i < sData.size()) {
        // The loader's own search for the end of a line.
        const std::size_t iEnd = LineEndFrom(sData, i);
        // A last line without an ending is kept only if it has bytes. The tail starts at the
        // Ctrl-Z itself, and is empty when the data simply ran out.
        if (iEnd == sData.size() || sData[iEnd] == cCtrlZ) {
            if (iEnd > i)
                aLines.push_back({sData.substr(i, iEnd - i), TLineEnd::None});
            sTail = sData.substr(iEnd);
            return;
        }
        TLineEnd end = TLineEnd::LF;
        std::size_t iNext = iEnd + 1;
        // A CR LF pair is one ending, or a blank line would appear between its bytes: "a\r\nb"
        // gives "a" with CRLF, then "b" with None.
        if (sData[iEnd] == '\r') {
            end = TLineEnd::CR;
            if (iNext < sData.size() && sData[iNext] == '\n') {
                end = TLineEnd::CRLF;
                ++iNext;
            }
        }
        aLines.push_back({sData.substr(i, iEnd - i), end});
        i = iNext;
    }
}

std::size_t CountListLines(std::string_view sData) {
    std::size_t iLines = 0;
    std::size_t i = 0;
    while (i < sData.size()) {
        const std::size_t iEnd = LineEndFrom(sData, i);
        // Same rule as in SplitListLines: "a\n" counts 1, "a\nb" counts 2.
        if (iEnd == sData.size() || sData[iEnd] == cCtrlZ)
            return iLines + (iEnd > i ? 1 : 0);
        ++iLines;
        i = iEnd + 1;
        if (sData[iEnd] == '\r' && i < sData.size() && sData[i] == '\n')
            ++i;
    }
    return iLines;
}

TLineKind LineKindOf(std::string_view sLine) {
    if (sLine.empty())
        return TLineKind::Blank;
    if (sLine[0] == '#')
        return TLineKind::Comment;
    TNoun noun;
    return ParseNounLine(sLine, noun) ? TLineKind::Noun : TLineKind::Short;
}

std::string_view NounLineCode(std::string_view sLine) {
    return UTF8Copy(sLine, iNounFieldChars + 1, 1);
}

std::string_view NounLineFree(std::string_view sLine) {
    // The byte length of the noun field and code is measured first, since accented letters take
    // more than one byte.
    return sLine.substr(UTF8Copy(sLine, 1, iNounFieldChars + 1).size());
}

std::string NounLineNoun(std::string_view sLine) {
    TNoun noun;
    if (ParseNounLine(sLine, noun))
        return noun.Singular;
    // A line too short for a code still yields its trimmed text.
    return std::string(UTF8Trim(sLine));
}

std::string FormatNounLine(std::string_view sNoun, std::string_view sCode, std::string_view sFree) {
    std::string s(sNoun);
    const std::int32_t iChars = UTF8Length(sNoun);
    // A longer noun is not cut and would push the code out of its column; NounFieldError reports
    // such a noun.
    if (iChars < iNounFieldChars)
        s.append(std::size_t(iNounFieldChars - iChars), ' ');
    s.append(sCode);
    s.append(sFree);
    return s;
}

std::string FormatNounLine(std::string_view sNoun, char cKind, std::string_view sFree) {
    return FormatNounLine(sNoun, std::string_view(&cKind, 1), sFree);
}

std::string NounFieldError(std::string_view sNoun) {
    if (sNoun.find_first_of(sLineEndingBytes) != std::string_view::npos)
        return "le nom ne peut pas contenir de fin de ligne";
    if (UTF8Length(sNoun) > iNounFieldChars)
        return "le nom dépasse " + std::to_string(iNounFieldChars) + " caractères";
    if (!sNoun.empty() && sNoun[0] == '#')
        return "un nom ne peut pas commencer par «\u00A0#\u00A0», qui ferait de la ligne un "
               "commentaire";
    // Trimming only removes bytes, so equal sizes mean nothing was trimmed.
    if (UTF8Trim(sNoun).size() != sNoun.size())
        return "le nom commence ou finit par une espace ou un caractère invisible";
    return std::string();
}

std::string_view ListHeader(std::string_view sData) {
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sData, aLines, sTail);
    const std::size_t iHeader = HeaderLineCount(
        aLines.size(), [&aLines](std::size_t i) { return LineKindOf(aLines[i].Text); });
    // When no line follows the header, the tail is returned with it.
    if (iHeader == aLines.size())
        return sData;
    std::size_t iBytes = 0;
    for (std::size_t i = 0; i < iHeader; ++i)
        iBytes += aLines[i].Text.size() + LineEndBytes(aLines[i].End).size();
    // The lines lie end to end from the first byte, so their summed sizes are an offset: "# a\r\n"
    // adds 3 + 2.
    return sData.substr(0, iBytes);
}
