#include "listlines.h"

#include "nounlist.h"
#include "utf8.h"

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
    const std::size_t iCtrlZ = sData.find('\x1A');
    const std::string_view sBody = sData.substr(0, iCtrlZ);
    sTail = iCtrlZ == std::string_view::npos ? std::string_view() : sData.substr(iCtrlZ);
    // A noun list has a line every 30 bytes or so.
    aLines.reserve(sBody.size() / 24 + 1);
    std::size_t iStart = 0;
    while (iStart < sBody.size()) {
        const std::size_t iEnd = sBody.find_first_of("\r\n", iStart);
        if (iEnd == std::string_view::npos) {
            aLines.push_back({sBody.substr(iStart), TLineEnd::None});
            break;
        }
        TLineEnd end = TLineEnd::LF;
        std::size_t iNext = iEnd + 1;
        if (sBody[iEnd] == '\r') {
            end = TLineEnd::CR;
            if (iNext < sBody.size() && sBody[iNext] == '\n') {
                end = TLineEnd::CRLF;
                ++iNext;
            }
        }
        aLines.push_back({sBody.substr(iStart, iEnd - iStart), end});
        iStart = iNext;
    }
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
    return sLine.substr(UTF8Copy(sLine, 1, iNounFieldChars + 1).size());
}

std::string NounLineNoun(std::string_view sLine) {
    TNoun noun;
    if (ParseNounLine(sLine, noun))
        return noun.Singular;
    return std::string(UTF8Trim(sLine));
}

std::string FormatNounLine(std::string_view sNoun, char cKind, std::string_view sFree) {
    std::string s(sNoun);
    const std::int32_t iChars = UTF8Length(sNoun);
    if (iChars < iNounFieldChars)
        s.append(std::size_t(iNounFieldChars - iChars), ' ');
    s += cKind;
    s.append(sFree);
    return s;
}

std::string NounFieldError(std::string_view sNoun) {
    if (sNoun.find_first_of("\n\r\x1A") != std::string_view::npos)
        return "le nom ne peut pas contenir de fin de ligne";
    if (UTF8Length(sNoun) > iNounFieldChars)
        return "le nom dépasse " + std::to_string(iNounFieldChars) + " caractères";
    if (!sNoun.empty() && sNoun[0] == '#')
        return "un nom ne peut pas commencer par « # », qui ferait de la ligne un commentaire";
    if (UTF8Trim(sNoun).size() != sNoun.size())
        return "le nom commence ou finit par une espace ou un caractère invisible";
    return std::string();
}

std::string_view ListHeader(std::string_view sData) {
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sData, aLines, sTail);
    std::size_t iBytes = 0;       // the bytes of the lines before the first noun
    std::size_t iHeaderBytes = 0; // up to the last blank line among them
    for (const TListLine& line : aLines) {
        const std::size_t iLineBytes = line.Text.size() + LineEndBytes(line.End).size();
        const TLineKind kind = LineKindOf(line.Text);
        if (kind == TLineKind::Noun || kind == TLineKind::Short)
            return sData.substr(0, iHeaderBytes ? iHeaderBytes : iBytes);
        iBytes += iLineBytes;
        if (kind == TLineKind::Blank)
            iHeaderBytes = iBytes;
    }
    return sData;
}
