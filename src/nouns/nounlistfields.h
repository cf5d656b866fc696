// Cutting one noun line into its fields: the noun in characters 1 to 30,
// trimmed, and the first byte of character 31. The plain walk reads one
// character at a time; two faster cutters take the common lines (all ASCII,
// or ASCII and two-byte characters) several bytes at a time, and the tests
// hold each to the plain walk. Part of the loader, not of its interface.
#pragma once

#include "nounlist.h"
#include "simd.h"
#include "utf8trim.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A noun line cut into its fields: the trimmed noun as offsets from the
// line's start, and the kind code.
struct TNounCut {
    std::size_t iFirst = 0;
    std::size_t iSize = 0;
    char cKind = 0;
};

// The plain walk, for any line p[0..iEnd): the 30 characters of the noun
// field with the trim, then the first byte of character 31. Returns false
// when the line has fewer than 31 characters; reads nothing beyond iEnd.
bool CutLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut);

// ---- Eight bytes at a time ----------------------------------------------------

inline constexpr std::uint64_t iEachByte = 0x0101010101010101;
inline constexpr std::uint64_t iHighBits = 0x8080808080808080;

inline std::uint64_t Load8(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether the first 31 bytes at p are ASCII: the noun field and the code.
inline bool AsciiThroughKind(const unsigned char* p) {
    return ((Load8(p) | Load8(p + 8) | Load8(p + 16) | (Load8(p + 24) & 0x00FFFFFFFFFFFFFF)) &
            iHighBits) == 0;
}

// The high bit of every byte of w that the trim keeps; every byte of w is
// ASCII (below 80). No carry crosses from one byte into the next: each byte
// is at most 7F and each constant added to it at most 7F, so every sum stays
// within its byte (at most FE), and its high bit tells of that byte alone.
//   byte + (7F - run end) reaches 80 exactly when the byte is above the run;
//   (byte ^ alone) is 0 only for the lone trimmed byte, and + 7F reaches 80
//   for every other one.
inline std::uint64_t KeptAsciiBytes(std::uint64_t w) {
    const std::uint64_t iAboveRun = w + (0x7F - cTrimmedAsciiRunEnd) * iEachByte;
    const std::uint64_t iNotAlone = (w ^ (cTrimmedAsciiAlone * iEachByte)) + 0x7F * iEachByte;
    return iAboveRun & iNotAlone & iHighBits;
}

// The ASCII line: p holds at least 32 readable bytes, of which the first 31
// are the line's and ASCII (AsciiThroughKind). Byte k is character k + 1. The
// words are read in memory order, so this holds on little-endian machines.
[[gnu::always_inline]] inline TNounCut CutAsciiLine(const unsigned char* p) {
    std::array<std::uint64_t, 4> aKept = {
        KeptAsciiBytes(Load8(p)), KeptAsciiBytes(Load8(p + 8)), KeptAsciiBytes(Load8(p + 16)),
        KeptAsciiBytes(Load8(p + 24)) & 0x0000FFFFFFFFFFFF}; // bytes 24 to 29 of the field
    TNounCut cut;
    cut.cKind = static_cast<char>(p[iNounFieldChars]);
    std::size_t iFirstWord = 0;
    while (iFirstWord < aKept.size() && aKept[iFirstWord] == 0)
        ++iFirstWord;
    if (iFirstWord == aKept.size())
        return cut; // nothing but trimmed bytes: an empty noun
    std::size_t iLastWord = aKept.size() - 1;
    while (aKept[iLastWord] == 0)
        --iLastWord;
    cut.iFirst = 8 * iFirstWord + std::size_t(std::countr_zero(aKept[iFirstWord])) / 8;
    const std::size_t iLast =
        8 * iLastWord + std::size_t(63 - std::countl_zero(aKept[iLastWord])) / 8;
    cut.iSize = iLast + 1 - cut.iFirst;
    return cut;
}

// ---- Sixteen bytes at a time, SSE2 ----------------------------------------------

#if defined(PLURINOMS_SSE2)
// A window of 64 bytes as bit masks, bit k for byte k.
struct TWindowMasks {
    std::uint64_t iContinuation = 0; // 80 to BF
    std::uint64_t iLead2 = 0;        // C0 to DF, leads of two-byte characters
    std::uint64_t iOther = 0;        // the lead of trimmed two-byte characters (C2), E0 to FF
    std::uint64_t iKeptAscii = 0;    // ASCII that the trim keeps
};

// p holds at least 64 readable bytes.
TWindowMasks WindowMasks(const unsigned char* p);

// A line of ASCII and two-byte characters through character 31, none with
// the lead of a trimmed two-byte character, each lead followed by its
// continuation byte and each continuation byte preceded by its lead: the
// characters are then the bytes that are not continuations. p holds at least
// 64 readable bytes, the line's iEnd first. Returns false, cutting nothing,
// for any other line.
bool CutTwoByteLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut);
#endif

// Cuts the line p[0..iEnd), with iReadable bytes readable from p (iReadable >=
// iEnd), by the fastest cutter that takes it. Returns false when the line has
// fewer than 31 characters. Inlined into the parser's loop: a call costs as
// much as an ASCII line.
[[gnu::always_inline]] inline bool CutNounLine(const unsigned char* p, std::size_t iEnd,
                                               std::size_t iReadable, TNounCut& cut) {
    if (iEnd <= std::size_t(iNounFieldChars))
        return false; // 30 bytes hold at most 30 characters
    if constexpr (bWordAtATime) {
        if (iReadable >= 32 && AsciiThroughKind(p)) {
            cut = CutAsciiLine(p);
            return true;
        }
    }
#if defined(PLURINOMS_SSE2)
    if (iReadable >= 64 && CutTwoByteLine(p, iEnd, cut))
        return true;
#endif
    return CutLine(p, iEnd, cut);
}
