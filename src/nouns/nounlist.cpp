// Parsing a noun list: its lines (nounlistlines.h) cut into their fields
// (nounlistfields.h), the nouns kept, the lines without a kind code reported.
#include "nounlist.h"

#include "givenplurals.h"
#include "listlines.h"
#include "memorypages.h"
#include "nounlistfields.h"
#include "nounlistlines.h"
#include "nounlistmessages.h"

#include <algorithm>

namespace {

// A noun as the cutter found it, which becomes the list's entry right where
// the entry is built: the TNoun that the conversion returns is made in
// place, so the noun's bytes are copied once, not into a temporary and then
// again by its move.
struct TFoundNoun {
    const char* pFirst;
    std::size_t iSize;
    char cKind;
    operator TNoun() const { return TNoun{std::string(pFirst, pFirst + iSize), cKind}; }
};

} // namespace

void ScanNounLines(std::string_view sData,
                   const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine) {
    std::int32_t iLine = 0;
    bool bEnded = false;
    ForEachNounLine(sData, true, iLine, bEnded,
                    [&](std::int32_t iNumber, std::size_t iStart, std::size_t iEnd) {
                        onLine(iNumber, sData.substr(iStart, iEnd - iStart));
                    });
}

bool ParseNounLine(std::string_view sLine, TNoun& noun) {
    TNounCut cut;
    const auto* p = reinterpret_cast<const unsigned char*>(sLine.data());
    if (!CutNounLine(p, sLine.size(), sLine.size(), cut))
        return false;
    noun.Singular.assign(sLine.data() + cut.iFirst, cut.iSize);
    noun.Kind = cut.cKind;
    return true;
}

TNounListParser::TNounListParser(TNouns& aNounsOut, std::int32_t& iNounsOut,
                                 std::int32_t& iNonRegularOut, std::size_t iExpectedBytes,
                                 TNounLines* pLinesOut, TGivenPlurals* pGivenOut)
    : aNouns(aNounsOut), iNouns(iNounsOut), iNonRegular(iNonRegularOut), pLines(pLinesOut),
      pGiven(pGivenOut) {
    aNouns.clear();
    if (pGiven)
        pGiven->Clear();
    iNouns = 0;
    iNonRegular = 0;
    // A noun line takes at least 31 bytes and a line end (but the last), so
    // this is room for every noun: the list never grows by copying itself.
    const std::size_t iMostNouns = (iExpectedBytes + 1) / (iNounFieldChars + 2);
    aNouns.reserve(iMostNouns);
    if (pLines) {
        pLines->clear();
        pLines->reserve(iMostNouns);
    }
}

std::size_t TNounListParser::Feed(std::string_view sData, bool bLast) {
    if (bEnded)
        return sData.size();
    const auto* pData = reinterpret_cast<const unsigned char*>(sData.data());
    // The counts are kept in locals and added at the end: the bytes of the
    // nouns are stored as chars, which may alias any counter in memory and
    // would have it reloaded and stored again for every noun.
    std::int32_t iLineHere = iLine, iAdded = 0, iAddedNonRegular = 0;
    bool bEndedHere = false;
    const std::size_t iTaken = ForEachNounLine(
        sData, bLast, iLineHere, bEndedHere,
        [&](std::int32_t iNumber, std::size_t iStart, std::size_t iEnd) {
            TNounCut cut;
            if (!CutNounLine(pData + iStart, iEnd - iStart, sData.size() - iStart, cut)) {
                if (aShortLines.size() < iShownLines)
                    aShortLines.push_back(iNumber);
                ++iShortLines;
                return;
            }
            if (aNouns.size() == iPrefaultedNouns)
                PrefaultAhead();
            // Rare, and read off the line once its code is known.
            if (cut.cKind == cGivenKind && pGiven)
                pGiven->Add(std::int32_t(aNouns.size()),
                            ReadGivenPlural(NounLineFree(sData.substr(iStart, iEnd - iStart))));
            aNouns.emplace_back(
                TFoundNoun{sData.data() + iStart + cut.iFirst, cut.iSize, cut.cKind});
            if (pLines)
                pLines->push_back(iNumber);
            ++iAdded;
            iAddedNonRegular += cut.cKind != '-';
        });
    iLine = iLineHere;
    bEnded = bEndedHere;
    iNouns += iAdded;
    iNonRegular += iAddedNonRegular;
    return iTaken;
}

void TNounListParser::PrefaultAhead() {
    // Every fresh page of the list would cost a fault at its first write; one
    // call maps the pages of the next two megabytes at once, and those of the
    // line numbers that go with them. Only the room ahead is mapped, so a
    // reserve larger than the list costs nothing more.
    constexpr std::size_t iAhead = (std::size_t{2} << 20) / sizeof(TNoun);
    const std::size_t iFrom = aNouns.size();
    const std::size_t iUpTo = std::min(aNouns.capacity(), iFrom + iAhead);
    PrefaultPages(aNouns.data() + iFrom, (iUpTo - iFrom) * sizeof(TNoun));
    if (pLines && pLines->capacity() >= iUpTo)
        PrefaultPages(pLines->data() + iFrom, (iUpTo - iFrom) * sizeof(std::int32_t));
    iPrefaultedNouns = iUpTo;
}

void TNounListParser::Finish(const std::string& sFileName) const {
    if (iShortLines > 0)
        throw ENounsShortLines(LinesMessage(sFileName, aShortLines, iShortLines, sNoKindCodeReason),
                               iShortLines);
}

void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular, TNounLines* pLines,
                TGivenPlurals* pGiven) {
    TNounListParser parser(aNouns, iNouns, iNonRegular, sData.size(), pLines, pGiven);
    parser.Feed(sData, true);
    parser.Finish(sFileName);
}
