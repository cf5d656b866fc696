#include "listgen.h"

#include "nounlist.h"

#include <stdexcept>

std::vector<std::string> NounLinesOf(std::string_view sList) {
    std::vector<std::string> aLines;
    std::size_t i = 0;
    while (i < sList.size()) {
        std::size_t iEnd = sList.find('\n', i);
        if (iEnd == std::string_view::npos)
            iEnd = sList.size();
        std::string_view sLine = sList.substr(i, iEnd - i);
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.remove_suffix(1);
        if (!sLine.empty() && sLine[0] != '#')
            aLines.emplace_back(sLine);
        i = iEnd + 1;
    }
    return aLines;
}

std::string MakeNounList(const std::vector<std::string>& aLines, std::size_t iLines,
                         std::string_view sLineEnd) {
    if (aLines.empty())
        throw std::invalid_argument("no noun lines to repeat");
    std::size_t iBytes = 0;
    for (const std::string& sLine : aLines)
        iBytes += sLine.size() + sLineEnd.size();
    std::string s;
    s.reserve(iBytes * (iLines / aLines.size() + 1));
    for (std::size_t i = 0; i < iLines; ++i) {
        s += aLines[i % aLines.size()];
        s += sLineEnd;
    }
    return s;
}

const std::string& ShippedListBytes() {
    static const std::string sData = [] {
        std::string s;
        ReadFileBytes(PLURINOMS_DATA_DIR "/plurinoms.txt", s);
        return s;
    }();
    return sData;
}
