// The characters that the trim of a noun removes, written once as code
// points. Every faster form that the loader uses (a byte test, eight bytes at
// a time, sixteen with SSE2) is derived here from that one definition, and
// the compiler checks that each still agrees with it. Nothing here uses Qt.
#pragma once

#include <array>
#include <cstddef>

struct TCodePointRange {
    char32_t cFirst;
    char32_t cLast;
};

// The trim set. A character is trimmed only in its shortest UTF-8 form: an
// overlong form, or a byte that starts no complete sequence, stops the trim.
inline constexpr std::array<TCodePointRange, 9> aTrimmedCodePoints = {{
    {0x00, 0x1F},     // control characters, tab, LF and CR among them
    {0x20, 0x20},     // space
    {0x7F, 0x7F},     // delete
    {0x80, 0x9F},     // C1 control characters
    {0xA0, 0xA0},     // no-break space
    {0x2007, 0x2007}, // figure space
    {0x200E, 0x200F}, // left-to-right and right-to-left marks
    {0x2026, 0x2026}, // horizontal ellipsis
    {0xFEFF, 0xFEFF}, // byte-order mark
}};

constexpr bool IsTrimmedCodePoint(char32_t c) {
    for (const TCodePointRange& range : aTrimmedCodePoints)
        if (c >= range.cFirst && c <= range.cLast)
            return true;
    return false;
}

// Whether the character p[0..iLen), one character as UTF8CharBytes cuts it,
// is trimmed. A single byte is one only when it is ASCII.
constexpr bool IsTrimmedCharacter(const unsigned char* p, std::size_t iLen) {
    if (iLen == 1)
        return p[0] < 0x80 && IsTrimmedCodePoint(p[0]);
    constexpr std::array<char32_t, 5> aShortest = {0, 0, 0x80, 0x800, 0x10000};
    char32_t c = p[0] & (0x7Fu >> iLen); // the lead's bits: 5, 4 or 3
    for (std::size_t k = 1; k < iLen; ++k)
        c = (c << 6) | (p[k] & 0x3Fu);
    return c >= aShortest[iLen] && IsTrimmedCodePoint(c);
}

// ---- Forms derived for the fast cutters -------------------------------------

// The ASCII part of the set is a run of bytes from 00 and one byte apart: one
// comparison and one equality, which the cutters apply to eight or sixteen
// bytes at once.
inline constexpr unsigned char cTrimmedAsciiRunEnd = [] {
    unsigned char c = 0;
    while (c + 1 < 0x80 && IsTrimmedCodePoint(char32_t(c + 1)))
        ++c;
    return c;
}();
inline constexpr unsigned char cTrimmedAsciiAlone = [] {
    unsigned char c = 0x7F;
    while (c > cTrimmedAsciiRunEnd + 1 && !IsTrimmedCodePoint(c))
        --c;
    return c;
}();

constexpr bool IsTrimmedAscii(unsigned char c) {
    return c <= cTrimmedAsciiRunEnd || c == cTrimmedAsciiAlone;
}

static_assert(IsTrimmedCodePoint(0x00), "the ASCII run must start at 00");
static_assert(
    [] {
        for (unsigned c = 0; c < 0x80; ++c)
            if (IsTrimmedAscii(static_cast<unsigned char>(c)) != IsTrimmedCodePoint(c))
                return false;
        return true;
    }(),
    "the ASCII part of the trim set is no longer a run from 00 and one byte: "
    "the eight-byte and SSE2 cutters need another test");

// All trimmed two-byte characters (U+0080 to U+07FF) share one lead byte:
// the SSE2 cutter sends the lines that hold it to the walk that trims them,
// and takes every other two-byte character as kept.
inline constexpr unsigned char cTrimmedTwoByteLead = [] {
    for (char32_t c = 0x80; c < 0x800; ++c)
        if (IsTrimmedCodePoint(c))
            return static_cast<unsigned char>(0xC0 | (c >> 6));
    return static_cast<unsigned char>(0);
}();

static_assert(
    [] {
        for (char32_t c = 0x80; c < 0x800; ++c)
            if (IsTrimmedCodePoint(c) && (0xC0 | (c >> 6)) != cTrimmedTwoByteLead)
                return false;
        return true;
    }(),
    "trimmed two-byte characters with more than one lead byte: the SSE2 cutter "
    "must send each of those leads to the walk");
