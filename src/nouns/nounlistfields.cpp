/*
 * Finds where the trimmed noun lies in a line, and its kind code, without copying text. CutLine
 * steps through 30 characters and settles any line. CutTwoByteLine works on the bit masks that
 * WindowMasks builds from 64 bytes and gives up on a line outside its simple pattern. CutNounLine
 * then falls back to CutLine, so a false from CutTwoByteLine does not mean a short line.
 */
#include "nounlistfields.h"

#include "utf8.h"

#include <string_view>

[[gnu::noinline]] bool CutLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut) {
    std::size_t i = 0;
    std::size_t iFirst = std::string_view::npos;
    std::size_t iKeptEnd = 0;
    for (std::int32_t iChar = 0; iChar < iNounFieldChars; ++iChar) {
        if (i >= iEnd)
            return false;
        const unsigned char c = p[i];
        std::size_t iLen = 1;
        bool bTrimmed;
        if (c < 0x80) {
            bTrimmed = IsTrimmedAscii(c);
        } else {
            iLen = UTF8CharBytes(std::string_view(reinterpret_cast<const char*>(p), iEnd), i);
            bTrimmed = IsTrimmedCharacter(p + i, iLen);
        }
        if (!bTrimmed) {
            if (iFirst == std::string_view::npos)
                iFirst = i;
            // The end moves only on a kept character, so trimmed bytes inside the noun stay: with
            // bytes 2, 3, 5 and 6 kept, iFirst is 2, iKeptEnd 7 and the size 5.
            iKeptEnd = i + iLen;
        }
        i += iLen;
    }
    if (i >= iEnd)
        return false;
    cut.cKind = static_cast<char>(p[i]);
    if (iFirst == std::string_view::npos) {
        cut.iFirst = 0;
        cut.iSize = 0;
    } else {
        cut.iFirst = iFirst;
        cut.iSize = iKeptEnd - iFirst;
    }
    return true;
}

#if defined(PLURINOMS_SSE2)
TWindowMasks WindowMasks(const unsigned char* p) {
    const auto Bits = [](__m128i v) { return std::uint64_t(std::uint32_t(_mm_movemask_epi8(v))); };
    const auto Byte = [](int c) { return _mm_set1_epi8(static_cast<char>(c)); };
    TWindowMasks m;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i vTop3 = _mm_and_si128(v, Byte(0xE0));
        const int iShift = 16 * k;
        m.iContinuation |= Bits(_mm_cmpeq_epi8(_mm_and_si128(v, Byte(0xC0)), Byte(0x80))) << iShift;
        m.iLead2 |= Bits(_mm_cmpeq_epi8(vTop3, Byte(0xC0))) << iShift;
        m.iOther |= Bits(_mm_or_si128(_mm_cmpeq_epi8(vTop3, Byte(0xE0)),
                                      _mm_cmpeq_epi8(v, Byte(cTrimmedTwoByteLead))))
                    << iShift;
        // Signed: bytes of 80 and above are negative, so never above the run.
        m.iKeptAscii |= Bits(_mm_andnot_si128(_mm_cmpeq_epi8(v, Byte(cTrimmedAsciiAlone)),
                                              _mm_cmpgt_epi8(v, Byte(cTrimmedAsciiRunEnd))))
                        << iShift;
    }
    return m;
}

bool CutTwoByteLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut) {
    const TWindowMasks m = WindowMasks(p);
    // Character 31 starts at byte 30 plus one for each continuation byte before it.
    std::size_t iKind = std::size_t(iNounFieldChars);
    // Each continuation byte moves the code one byte on, which may bring another into reach: with
    // C3 A9 first, bit 1 makes iKind 31.
    for (std::uint64_t c = m.iContinuation; c != 0 && std::size_t(std::countr_zero(c)) <= iKind;
         c &= c - 1)
        ++iKind;
    // Thirty two-byte characters put the code at byte 60, so no line of this kind reaches 63, and
    // the shift below stays in range.
    if (iKind >= iEnd || iKind >= 63)
        return false;
    const std::uint64_t iThroughKind = (std::uint64_t(2) << iKind) - 1;
    if ((m.iOther & iThroughKind) != 0 ||
        (m.iContinuation & iThroughKind) != ((m.iLead2 << 1) & iThroughKind))
        return false;
    const std::uint64_t iKept = (m.iKeptAscii | m.iLead2) & (iThroughKind >> 1);
    cut.cKind = static_cast<char>(p[iKind]);
    if (iKept == 0) {
        cut.iFirst = 0;
        cut.iSize = 0;
        return true;
    }
    cut.iFirst = std::size_t(std::countr_zero(iKept));
    const std::size_t iLast = std::size_t(63 - std::countl_zero(iKept));
    // iLast is the lead of a two-byte character, whose second byte must be added: C3 A9 followed
    // by trimmed bytes gives size 2.
    cut.iSize = iLast + 1 + ((m.iLead2 >> iLast) & 1) - cut.iFirst;
    return true;
}
#endif
