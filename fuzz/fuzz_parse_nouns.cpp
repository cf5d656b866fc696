// The noun-list parser on arbitrary bytes: it must never crash, the counts must
// agree with the list, every noun must be a trimmed field of at most 30
// characters, and GetPlural must keep its invariants on every noun it yields.
// The plurals that "=" lines give are kept for those nouns alone, each one
// well-formed, trimmed and within its length.
#include "fuzz_check.h"
#include "givenplurals.h"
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
        FUZZ_CHECK(std::string_view(e.what()).starts_with("plurinoms.txt\u00A0: ligne"));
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

    TNouns aWithGiven;
    TGivenPlurals aGiven;
    aGiven.Add(0, TGivenPlural{"left over", "left over", TGivenRefusal::None});
    try {
        ParseNouns(sData, "plurinoms.txt", aWithGiven, iNouns, iNonRegular, nullptr, &aGiven);
    } catch (const ENounsError&) {
    }
    FUZZ_CHECK(aWithGiven.size() == aNouns.size());
    std::size_t iGiven = 0;
    for (std::size_t i = 0; i < aWithGiven.size(); ++i) {
        const TNoun& noun = aWithGiven[i];
        FUZZ_CHECK(noun.Singular == aNouns[i].Singular && noun.Kind == aNouns[i].Kind);
        const TGivenPlural* pGiven = aGiven.Find(std::int32_t(i));
        FUZZ_CHECK((pGiven != nullptr) == (noun.Kind == cGivenKind));
        std::string sPlural, sPlural2;
        NounPlurals(aWithGiven, aGiven, i, sPlural, sPlural2);
        FUZZ_CHECK(NounHasPlural(noun, pGiven) == !sPlural.empty());
        // "l" gives the noun with "s" as its second plural even where its
        // ending gives no first one.
        if (!sPlural.empty())
            FUZZ_CHECK(!sPlural2.empty());
        if (!pGiven)
            continue;
        ++iGiven;
        FUZZ_CHECK(pGiven->Taken() == !pGiven->Plural.empty());
        for (const std::string& s : {pGiven->Plural, pGiven->Plural2}) {
            FUZZ_CHECK(pGiven->Taken() ? UTF8Valid(s) : s.empty());
            FUZZ_CHECK(UTF8Length(s) <= iMostGivenChars);
            FUZZ_CHECK(UTF8Trim(s) == s);
            FUZZ_CHECK(s.find_first_of("/#") == std::string::npos);
        }
    }
    FUZZ_CHECK(iGiven == aGiven.Size());
    return 0;
}
