/*
 * Runs one input through the program's parser and the reference parser and returns the text of the
 * first check that fails. Each run is captured in a result record, with a thrown list error turned
 * into data, so that nouns and counts are compared even for a list that is rejected. The
 * reference's record then serves again as the yardstick for the incremental parser. Last, the
 * first line alone goes through both sides.
 */
#include "parse_diff.h"

#include "nouns.h"
#include "reference_nounlist.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The reference sets both counts to 0 or more, so a count left at -1 by the other parser shows as
// a difference.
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

bool SameNouns(const TNouns& a, const TNouns& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TNoun& x, const TNoun& y) {
        return x.Singular == y.Singular && x.Kind == y.Kind;
    });
}

bool SameResult(const TResult& a, const TResult& b) {
    return a.bError == b.bError && a.sError == b.sError && a.iNouns == b.iNouns &&
           a.iNonRegular == b.iNonRegular && SameNouns(a.aNouns, b.aNouns);
}

} // namespace

// Returns from the enclosing function, so it fits only where a std::string is the result.
#define DIFF_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            return std::string("parse_diff.cpp:") + std::to_string(__LINE__) + ": " + #condition;  \
    } while (false)

std::string ParseDiffProblem(std::string_view sData) {
    TNounLines aLines;
    const TResult fast = Run(
        [&aLines](std::string_view sBytes, const std::string& sName, TNouns& aNouns,
                  std::int32_t& iNouns, std::int32_t& iNonRegular) {
            ParseNouns(sBytes, sName, aNouns, iNouns, iNonRegular, &aLines);
        },
        sData);
    const TResult ref = Run(reference::ParseNouns, sData);
    DIFF_CHECK(fast.bError == ref.bError);
    DIFF_CHECK(fast.sError == ref.sError);
    DIFF_CHECK(fast.iNouns == ref.iNouns);
    DIFF_CHECK(fast.iNonRegular == ref.iNonRegular);
    DIFF_CHECK(SameNouns(fast.aNouns, ref.aNouns));
    // One line number a noun, rising through the file.
    DIFF_CHECK(aLines.size() == fast.aNouns.size());
    for (std::size_t i = 0; i < aLines.size(); ++i)
        DIFF_CHECK(aLines[i] > (i == 0 ? 0 : aLines[i - 1]));

    // The same bytes in pieces, as the file reader feeds them: each piece starts
    // with what the one before left unfinished. The piece lengths come from the
    // input's own bytes.
    TResult pieces;
    pieces.aNouns.assign(1, TNoun{"left over", '-'});
    TNounListParser parser(pieces.aNouns, pieces.iNouns, pieces.iNonRegular);
    std::string sHeld;
    std::size_t iNext = 0, iStep = 0;
    while (iNext < sData.size()) {
        // Lengths run from 1 to 97, so each round makes progress: a byte of 10 gives 11, a byte of
        // 97 gives 1.
        const std::size_t iLength =
            1 + static_cast<unsigned char>(sData[iStep++ % sData.size()]) % 97;
        sHeld.append(sData.substr(iNext, iLength));
        iNext += std::min(iLength, sData.size() - iNext);
        const std::size_t iTaken = parser.Feed(sHeld, false);
        DIFF_CHECK(iTaken <= sHeld.size());
        sHeld.erase(0, iTaken);
    }
    // Hands over what is still held with the flag set, even when nothing is held or the input was
    // empty; Finish comes after it.
    parser.Feed(sHeld, true);
    try {
        parser.Finish("plurinoms.txt");
    } catch (const ENounsError& e) {
        pieces.bError = true;
        pieces.sError = e.what();
    }
    DIFF_CHECK(SameResult(pieces, ref));

    // The first line on its own, through the public line parser, with
    // exactly its bytes readable.
    const std::string_view sLine = sData.substr(0, sData.find_first_of("\r\n\x1A"));
    // The reference skips empty and # lines without a noun or an error, so it offers no verdict on
    // them to compare.
    if (!sLine.empty() && sLine[0] != '#') {
        TNouns aOne;
        std::int32_t iOne = 0, iOneNonRegular = 0;
        bool bOneError = false;
        try {
            reference::ParseNouns(sLine, "x", aOne, iOne, iOneNonRegular);
        } catch (const ENounsError&) {
            bOneError = true;
        }
        // In sData the line may be followed by its line end and later bytes, which would hide a
        // read past its end; a heap block of the exact size lets a sanitizer see it.
        const std::unique_ptr<char[]> pLine(new char[sLine.size()]);
        std::memcpy(pLine.get(), sLine.data(), sLine.size());
        TNoun noun{"untouched", 'x'};
        const bool bParsed = ParseNounLine(std::string_view(pLine.get(), sLine.size()), noun);
        DIFF_CHECK(bParsed == !bOneError);
        if (bParsed) {
            DIFF_CHECK(aOne.size() == 1);
            DIFF_CHECK(noun.Singular == aOne[0].Singular && noun.Kind == aOne[0].Kind);
        } else {
            // A rejected line must leave the noun as it was.
            DIFF_CHECK(noun.Singular == "untouched" && noun.Kind == 'x');
        }
    }
    return {};
}
