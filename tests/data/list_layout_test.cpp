// Checks the layout of the shipped noun list beyond what the loader needs, so
// that the file stays easy to read and to edit: every noun line is the noun,
// spaces up to character 30 and the kind code as character 31, nothing after it
// but the teacher's "  # vérifié" on a plural that the dictionary lacks;
// and the nouns of each group (the lines between two comment lines) stand in
// alphabetical order, accents and ligatures aside.
//
//   plurinoms-list-layout-test LIST
//
// Prints one line per fault; exits 0 when there is none, 1 when there is one,
// 2 when the file cannot be read.
#include "listlines.h"
#include "nouns.h"

#include <array>
#include <iostream>
#include <string>

namespace {

struct TFold {
    std::string_view Letter, Base;
};

// The accented letters and ligatures of French, lower and upper case.
constexpr std::array<TFold, 36> aFolds = {{
    {"à", "a"}, {"â", "a"},  {"ä", "a"}, {"æ", "ae"}, {"ç", "c"}, {"é", "e"},
    {"è", "e"}, {"ê", "e"},  {"ë", "e"}, {"î", "i"},  {"ï", "i"}, {"ô", "o"},
    {"ö", "o"}, {"œ", "oe"}, {"ù", "u"}, {"û", "u"},  {"ü", "u"}, {"ÿ", "y"},
    {"À", "a"}, {"Â", "a"},  {"Ä", "a"}, {"Æ", "ae"}, {"Ç", "c"}, {"É", "e"},
    {"È", "e"}, {"Ê", "e"},  {"Ë", "e"}, {"Î", "i"},  {"Ï", "i"}, {"Ô", "o"},
    {"Ö", "o"}, {"Œ", "oe"}, {"Ù", "u"}, {"Û", "u"},  {"Ü", "u"}, {"Ÿ", "y"},
}};

// The key of dictionary order: lower case, accents and ligatures spelled out.
std::string SortKey(std::string_view s) {
    std::string sKey;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        std::string_view sBase = sChar;
        for (const TFold& fold : aFolds)
            if (fold.Letter == sChar)
                sBase = fold.Base;
        for (char c : sBase)
            sKey += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        i += iLen;
    }
    return sKey;
}

// Dictionary order, the bytes deciding between nouns that differ only by accents.
bool InOrder(const std::string& a, const std::string& b) {
    const std::string sKeyA = SortKey(a), sKeyB = SortKey(b);
    return sKeyA != sKeyB ? sKeyA < sKeyB : a < b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: plurinoms-list-layout-test LIST\n";
        return 2;
    }
    const std::string sFile = argv[1];
    std::string sData;
    try {
        ReadFileBytes(sFile, sData);
    } catch (const ENounsError& e) {
        std::cerr << sFile << ": " << e.what() << "\n";
        return 2;
    }
    int iFaults = 0;
    const auto fault = [&](std::int32_t iLine, const std::string& sMessage) {
        std::cout << sFile << ":" << iLine << ": " << sMessage << "\n";
        ++iFaults;
    };

    // A comment line starts a new group; ScanNounLines skips comments, so groups
    // are told apart by a gap in the line numbers of the noun lines.
    std::int32_t iPreviousLine = 0;
    std::string sPrevious;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        const std::string_view sFree = NounLineFree(sLine);
        const bool bVerified = sFree == "  # vérifié";
        if ((UTF8Length(sLine) != iNounFieldChars + 1 && !bVerified) ||
            !ParseNounLine(sLine, noun)) {
            fault(iLine, "not 31 characters: the noun, spaces, the kind code");
            return;
        }
        const std::string_view sField = UTF8Copy(sLine, 1, iNounFieldChars);
        const std::size_t iFill = sField.find_last_not_of(' ') + 1;
        if (noun.Singular.empty() || sField.substr(0, noun.Singular.size()) != noun.Singular ||
            sField.substr(0, iFill) != noun.Singular)
            fault(iLine, "the noun field is not the noun followed by spaces");
        if (iLine == iPreviousLine + 1 && !InOrder(sPrevious, noun.Singular))
            fault(iLine, "\"" + noun.Singular + "\" is not in alphabetical order after \"" +
                             sPrevious + "\"");
        iPreviousLine = iLine;
        sPrevious = noun.Singular;
    });
    return iFaults == 0 ? 0 : 1;
}
