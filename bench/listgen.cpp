/*
 * Builds the benchmarks' input text in two ways. Real data goes from the list file's bytes through
 * a splitter that keeps the noun lines, which are then repeated in turn up to the length asked
 * for. Generated data comes from a small pseudo-random generator that picks letters, accents and
 * kind codes, each noun being padded to the fixed field width before its code. The file's bytes
 * are read once and shared by all callers.
 */
#include "listgen.h"

#include "nounlist.h"
#include "utf8.h"

#include <cstdint>
#include <stdexcept>

std::vector<std::string> NounLinesOf(std::string_view sList) {
    std::vector<std::string> aLines;
    std::size_t i = 0;
    while (i < sList.size()) {
        std::size_t iEnd = sList.find('\n', i);
        // A last line without a line end runs to the end of the data; i then becomes size + 1,
        // which ends the loop.
        if (iEnd == std::string_view::npos)
            iEnd = sList.size();
        std::string_view sLine = sList.substr(i, iEnd - i);
        // The CR goes before the test for emptiness, so a blank line ended by CR LF is dropped
        // too.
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
    // The size of aLines is a divisor below, so it must not be zero.
    if (aLines.empty())
        throw std::invalid_argument("no noun lines to repeat");
    std::size_t iBytes = 0;
    for (const std::string& sLine : aLines)
        iBytes += sLine.size() + sLineEnd.size();
    std::string s;
    // Room for whole rounds, rounded up: 7 lines out of 3 reserve 7 / 3 + 1 = 3 rounds.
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

namespace {

// A small generator of its own, so that a list is the same on every machine.
class TDraw {
public:
    // Gives a number from 0 to n - 1; n must not be 0. The state wraps modulo 2^64, and the result
    // is taken from its top 31 bits because the low bits of such a generator repeat after short
    // periods.
    std::uint32_t Below(std::uint32_t n) {
        iState = iState * 6364136223846793005u + 1442695040888963407u;
        return std::uint32_t(iState >> 33) % n;
    }

private:
    std::uint64_t iState = 0x853c49e6748fea9bu;
};

// The length, iFrom to iTo inclusive, counts characters; iFrom must be at least 1, as the accent's
// place is drawn below the length. A word gets at most one accented letter.
std::string Word(TDraw& draw, std::uint32_t iFrom, std::uint32_t iTo, bool bAccents) {
    static constexpr std::string_view sLetters = "abcdefghijlmnoprstuvz";
    static constexpr std::string_view aAccented[] = {"é", "è", "ê", "à", "ç", "ô", "î", "û", "œ"};
    const std::uint32_t iLength = iFrom + draw.Below(iTo - iFrom + 1);
    const bool bAccented = bAccents && draw.Below(3) == 0;
    const std::uint32_t iAccentAt = draw.Below(iLength);
    std::string s;
    for (std::uint32_t i = 0; i < iLength; ++i)
        if (bAccented && i == iAccentAt)
            s += aAccented[draw.Below(std::size(aAccented))];
        else
            s += sLetters[draw.Below(std::uint32_t(sLetters.size()))];
    return s;
}

// The kind codes in about the shipped list's proportions: 58 % regular.
char Kind(TDraw& draw) {
    // Each character here is equally likely, so a code's share is the number of times it stands in
    // the string: L comes four times as often as l.
    static constexpr std::string_view sKinds = "------------LLLLRRlNIi";
    return sKinds[draw.Below(std::uint32_t(sKinds.size()))];
}

} // namespace

const char* ListShapeName(TListShape shape) {
    switch (shape) {
    case TListShape::Short:
        return "short";
    case TListShape::Long:
        return "long";
    case TListShape::Accented:
        return "accented";
    case TListShape::Notes:
        return "notes";
    case TListShape::CrLf:
        return "crlf";
    case TListShape::Mixed:
        return "mixed";
    }
    return "?";
}

std::string MakeShapedList(TListShape shape, std::size_t iLines) {
    // Each call starts the generator from the same state, so Short and CrLf lists get the same
    // nouns and codes and differ only in line ends.
    TDraw draw;
    std::string s;
    s.reserve(iLines * 34);
    for (std::size_t i = 0; i < iLines; ++i) {
        std::string sNoun;
        switch (shape) {
        case TListShape::Short:
        case TListShape::CrLf:
            sNoun = Word(draw, 3, 8, false);
            break;
        case TListShape::Long:
            sNoun = Word(draw, 20, 30, false);
            break;
        case TListShape::Accented:
            sNoun = Word(draw, 3, 10, true);
            break;
        case TListShape::Notes:
            sNoun = Word(draw, 3, 8, false) + " (" + Word(draw, 4, 10, false) + ")";
            break;
        case TListShape::Mixed:
            sNoun = Word(draw, 3, 8, true);
            if (draw.Below(5) == 0)
                sNoun += " (" + Word(draw, 3, 8, true) + ")";
            break;
        }
        s += sNoun;
        // Padding counts characters, not bytes, so that the code always follows the 30th: "thé"
        // gets 27 spaces although it takes 4 bytes. No shape makes a noun longer than the field.
        for (std::int32_t iChar = UTF8Length(sNoun); iChar < iNounFieldChars; ++iChar)
            s += ' ';
        s += Kind(draw);
        const bool bCrLf = (shape == TListShape::CrLf || shape == TListShape::Mixed) && i % 5 == 4;
        s += bCrLf ? "\r\n" : "\n";
    }
    return s;
}
