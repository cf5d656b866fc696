// The noun-list parser on arbitrary bytes: it must never crash, the counts must
// agree with the list, every noun must be a trimmed field of at most 30
// characters, and GetPlural must keep its invariants on every noun it yields.
#include "fuzz_check.h"
#include "nouns.h"
#include "plural_invariants.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    const std::string_view sData(reinterpret_cast<const char*>(pData), iSize);

    // What the line scanner and the line parser say on their own, for comparison.
    std::int32_t iNounLines = 0, iShortLines = 0, iLastLine = 0;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        FUZZ_CHECK(iLine > iLastLine);
        FUZZ_CHECK(!sLine.empty() && sLine[0] != '#');
        FUZZ_CHECK(sLine.find_first_of("\r\n\x1A") == std::string_view::npos);
        iLastLine = iLine;
        TNoun noun;
        ParseNounLine(sLine, noun) ? ++iNounLines : ++iShortLines;
    });

    TNouns aNouns(3);
    std::int32_t iNouns = -1, iNonRegular = -1;
    bool bError = false;
    try {
        ParseNouns(sData, "plurinoms.txt", aNouns, iNouns, iNonRegular);
    } catch (const ENounsError& e) {
        bError = true;
        FUZZ_CHECK(std::string_view(e.what()).starts_with("plurinoms.txt : ligne"));
    }
    FUZZ_CHECK(bError == (iShortLines > 0));
    FUZZ_CHECK(iNouns == iNounLines);
    FUZZ_CHECK(iNouns >= 0 && static_cast<std::size_t>(iNouns) == aNouns.size());

    std::int32_t iCounted = 0;
    for (const TNoun& noun : aNouns) {
        if (noun.Kind != '-')
            ++iCounted;
        FUZZ_CHECK(UTF8Length(noun.Singular) <= iNounFieldChars);
        FUZZ_CHECK(UTF8Trim(noun.Singular) == noun.Singular);
        FUZZ_CHECK(sData.find(noun.Singular) != std::string_view::npos);
        CheckPluralInvariants(noun);
    }
    FUZZ_CHECK(iNonRegular == iCounted);
    return 0;
}
