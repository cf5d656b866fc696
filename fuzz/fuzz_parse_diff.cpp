// The noun-list parser against the reference parser, on arbitrary bytes, whole
// and fed in pieces: the same nouns byte for byte, in the same order, the same
// two counts, and the same error message or none.
#include "fuzz_check.h"
#include "nouns.h"
#include "reference_nounlist.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct TResult {
    TNouns aNouns;
    std::int32_t iNouns = -1;
    std::int32_t iNonRegular = -1;
    bool bError = false;
    std::string sError;
};

template <typename TParse> TResult Run(TParse parse, std::string_view sData) {
    TResult r;
    r.aNouns.assign(2, TNoun{"left over", 'L'}); // outputs must be replaced
    try {
        parse(sData, "plurinoms.txt", r.aNouns, r.iNouns, r.iNonRegular);
    } catch (const ENounsError& e) {
        r.bError = true;
        r.sError = e.what();
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    // libFuzzer's buffer holds exactly the input, so AddressSanitizer sees any
    // read beyond its end.
    const std::string_view sData(reinterpret_cast<const char*>(pData), iSize);
    TNounLines aLines;
    const TResult fast = Run(
        [&aLines](std::string_view sBytes, const std::string& sName, TNouns& aNouns,
                  std::int32_t& iNouns, std::int32_t& iNonRegular) {
            ParseNouns(sBytes, sName, aNouns, iNouns, iNonRegular, &aLines);
        },
        sData);
    const TResult ref = Run(reference::ParseNouns, sData);
    FUZZ_CHECK(fast.bError == ref.bError);
    FUZZ_CHECK(fast.sError == ref.sError);
    FUZZ_CHECK(fast.iNouns == ref.iNouns);
    FUZZ_CHECK(fast.iNonRegular == ref.iNonRegular);
    FUZZ_CHECK(fast.aNouns.size() == ref.aNouns.size());
    for (std::size_t i = 0; i < fast.aNouns.size(); ++i) {
        FUZZ_CHECK(fast.aNouns[i].Singular == ref.aNouns[i].Singular);
        FUZZ_CHECK(fast.aNouns[i].Kind == ref.aNouns[i].Kind);
    }
    // One line number a noun, rising through the file.
    FUZZ_CHECK(aLines.size() == fast.aNouns.size());
    for (std::size_t i = 0; i < aLines.size(); ++i)
        FUZZ_CHECK(aLines[i] > (i == 0 ? 0 : aLines[i - 1]));
    // The same bytes in pieces, as the file reader feeds them: each piece starts
    // with what the one before left unfinished. The piece lengths come from the
    // input's own bytes.
    {
        TResult pieces;
        pieces.aNouns.assign(1, TNoun{"left over", '-'});
        TNounListParser parser(pieces.aNouns, pieces.iNouns, pieces.iNonRegular);
        std::string sHeld;
        std::size_t iNext = 0, iStep = 0;
        while (iNext < sData.size()) {
            const std::size_t iLength =
                1 + static_cast<unsigned char>(sData[iStep++ % sData.size()]) % 97;
            sHeld.append(sData.substr(iNext, iLength));
            iNext += std::min(iLength, sData.size() - iNext);
            const std::size_t iTaken = parser.Feed(sHeld, false);
            FUZZ_CHECK(iTaken <= sHeld.size());
            sHeld.erase(0, iTaken);
        }
        parser.Feed(sHeld, true);
        try {
            parser.Finish("plurinoms.txt");
        } catch (const ENounsError& e) {
            pieces.bError = true;
            pieces.sError = e.what();
        }
        FUZZ_CHECK(pieces.bError == ref.bError && pieces.sError == ref.sError);
        FUZZ_CHECK(pieces.iNouns == ref.iNouns && pieces.iNonRegular == ref.iNonRegular);
        FUZZ_CHECK(pieces.aNouns.size() == ref.aNouns.size());
        for (std::size_t i = 0; i < pieces.aNouns.size(); ++i)
            FUZZ_CHECK(pieces.aNouns[i].Singular == ref.aNouns[i].Singular &&
                       pieces.aNouns[i].Kind == ref.aNouns[i].Kind);
    }

    // A line on its own, through the public line parser, agrees as well.
    TNoun noun{"untouched", 'x'};
    TNouns aOne;
    std::int32_t iOne = 0, iOneNonRegular = 0;
    bool bOneError = false;
    const std::string_view sLine =
        std::string_view(sData).substr(0, sData.find_first_of("\r\n\x1A"));
    try {
        reference::ParseNouns(sLine, "x", aOne, iOne, iOneNonRegular);
    } catch (const ENounsError&) {
        bOneError = true;
    }
    if (!sLine.empty() && sLine[0] != '#') {
        // Exactly the line's bytes, nothing readable after them.
        const std::unique_ptr<char[]> pLine(new char[sLine.size()]);
        std::memcpy(pLine.get(), sLine.data(), sLine.size());
        const bool bParsed = ParseNounLine(std::string_view(pLine.get(), sLine.size()), noun);
        FUZZ_CHECK(bParsed == !bOneError);
        if (bParsed) {
            FUZZ_CHECK(aOne.size() == 1);
            FUZZ_CHECK(noun.Singular == aOne[0].Singular && noun.Kind == aOne[0].Kind);
        } else {
            FUZZ_CHECK(noun.Singular == "untouched" && noun.Kind == 'x');
        }
    }
    return 0;
}
