/*
 * ScanLines cuts the data into lines and hands each one that is neither empty nor a "#" comment to
 * the callback of ParseNouns, which takes the noun and its code out with ParseLine. A line too
 * short to have a code does not stop the parse. Its number is set aside, and a single ENounsError
 * names the short lines once the outputs are filled.
 */
#include "reference_nounlist.h"

#include "utf8.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace reference {
namespace {

void ScanLines(std::string_view sData,
               const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine) {
    // The data ends at the first Ctrl-Z, even in the middle of a line.
    const std::size_t iCtrlZ = sData.find('\x1A');
    if (iCtrlZ != std::string_view::npos)
        sData = sData.substr(0, iCtrlZ);
    std::int32_t iLine = 0;
    std::size_t i = 0;
    while (i < sData.size()) {
        const std::size_t iEnd = std::min(sData.find_first_of("\r\n", i), sData.size());
        const std::string_view sLine = sData.substr(i, iEnd - i);
        ++iLine;
        i = iEnd;
        if (i < sData.size() && sData[i] == '\r')
            ++i;
        if (i < sData.size() && sData[i] == '\n') // LF alone, or the LF of CR LF
            ++i;
        if (!sLine.empty() && sLine[0] != '#')
            onLine(iLine, sLine);
    }
}

bool ParseLine(std::string_view sLine, TNoun& noun) {
    const std::string_view sField = UTF8Copy(sLine, 1, iNounFieldChars);
    const std::string_view sKind = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    if (sKind.empty())
        return false;
    noun.Singular = std::string(UTF8Trim(sField));
    // Only the first byte of character 31 is kept, even when that character takes several bytes.
    noun.Kind = sKind[0];
    return true;
}

std::string ShortLinesMessage(const std::string& sFileName,
                              const std::vector<std::int32_t>& aLines) {
    constexpr std::size_t iShown = 5;
    std::string s = sFileName + (aLines.size() == 1 ? "\u00A0: ligne " : "\u00A0: lignes ");
    for (std::size_t i = 0; i < aLines.size() && i < iShown; ++i) {
        if (i > 0)
            s += ", ";
        s += std::to_string(aLines[i]);
    }
    // Seven short lines give five numbers and then " et 2 autres".
    if (aLines.size() > iShown) {
        const std::size_t iMore = aLines.size() - iShown;
        s += " et " + std::to_string(iMore) + (iMore == 1 ? " autre" : " autres");
    }
    return s + "\u00A0: moins de 31 caractères, pas de code de règle";
}

} // namespace

void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    std::vector<std::int32_t> aShortLines;
    ScanLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        if (!ParseLine(sLine, noun)) {
            aShortLines.push_back(iLine);
            return;
        }
        aNouns.push_back(std::move(noun));
        ++iNouns;
        if (aNouns.back().Kind != '-')
            ++iNonRegular;
    });
    if (!aShortLines.empty())
        throw ENounsError(ShortLinesMessage(sFileName, aShortLines));
}

} // namespace reference
