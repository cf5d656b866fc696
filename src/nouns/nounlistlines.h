// Splitting a noun list into its lines: LF, CR and CR LF end a line, the
// first Ctrl-Z ends the data, empty lines and comments are skipped. Inline,
// for the parser's loop. Part of the loader, not of its interface.
#pragma once

#include "simd.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr char cCtrlZ = '\x1A'; // the DOS end-of-file byte

inline bool IsLineEndByte(char c) {
    return c == '\n' || c == '\r' || c == cCtrlZ;
}

// Offset of the first LF, CR or Ctrl-Z of s at i or after it; the size of s
// when there is none. Sixteen bytes a step where SSE2 serves: inlined, it finds
// most lines in two or three steps, in less time than a call to memchr. The
// last bytes, fewer than sixteen, go through the plain loop.
[[gnu::always_inline]] inline std::size_t LineEndFrom(std::string_view s, std::size_t i) {
#if defined(PLURINOMS_SSE2)
    const __m128i vLF = _mm_set1_epi8('\n');
    const __m128i vCR = _mm_set1_epi8('\r');
    const __m128i vCtrlZ = _mm_set1_epi8(cCtrlZ);
    for (; s.size() - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
        const int iHits = _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, vLF), _mm_cmpeq_epi8(v, vCR)),
                         _mm_cmpeq_epi8(v, vCtrlZ)));
        if (iHits != 0)
            return i + std::size_t(std::countr_zero(unsigned(iHits)));
    }
#endif
    for (; i < s.size(); ++i)
        if (IsLineEndByte(s[i]))
            return i;
    return s.size();
}

// Calls onLine(iLine, iStart, iEnd) for every line of sData that is neither
// empty nor a comment: its 1-based number (iLine counts on from the lines
// before) and its bytes [iStart, iEnd), the line end excluded. The first
// Ctrl-Z ends the data and sets bEnded. Unless bLast says that sData runs to
// the end of the data, a line whose end is not known yet (no line end after
// it, or a CR that an LF may follow) is left for the next piece. Returns the
// number of bytes taken.
template <typename TOnLine>
std::size_t ForEachNounLine(std::string_view sData, bool bLast, std::int32_t& iLine, bool& bEnded,
                            TOnLine&& onLine) {
    const std::size_t iSize = sData.size();
    std::size_t i = 0;
    while (i < iSize) {
        const std::size_t iEnd = LineEndFrom(sData, i);
        if (!bLast && (iEnd == iSize || (iEnd + 1 == iSize && sData[iEnd] == '\r')))
            return i;
        if (iEnd == i && sData[i] == cCtrlZ) {
            bEnded = true;
            return iSize;
        }
        ++iLine;
        if (iEnd > i && sData[i] != '#')
            onLine(iLine, i, iEnd);
        if (iEnd == iSize)
            return iSize;
        if (sData[iEnd] == cCtrlZ) {
            bEnded = true;
            return iSize;
        }
        i = iEnd + 1;
        if (sData[iEnd] == '\r' && i < iSize && sData[i] == '\n') // the LF of CR LF
            ++i;
    }
    return i;
}
