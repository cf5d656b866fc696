// UTF-8 character operations. A character is one UTF-8 sequence decided by its
// first byte and the continuation bytes that follow; a byte that starts no
// complete sequence is a character by itself. Character positions are counted
// from 1. Text is bytes and is never converted. Nothing here uses Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Whether c is a continuation byte (80 to BF).
inline bool UTF8IsContinuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}
// The length that lead byte c asks for: 2 to 4, or 1 for a byte that leads nothing.
inline std::size_t UTF8SequenceLength(unsigned char c) {
    if (c >= 0xC0 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF7)
        return 4;
    return 1;
}
// Byte length (1 to 4) of the character that starts at byte offset iByte.
// Inline: the loader calls it for every character of a line that is not ASCII.
inline std::size_t UTF8CharBytes(std::string_view s, std::size_t iByte) {
    const std::size_t iLen = UTF8SequenceLength(static_cast<unsigned char>(s[iByte]));
    if (iLen == 1 || s.size() - iByte < iLen)
        return 1;
    for (std::size_t k = 1; k < iLen; ++k)
        if (!UTF8IsContinuation(static_cast<unsigned char>(s[iByte + k])))
            return 1;
    return iLen;
}
// Number of characters of s.
std::int32_t UTF8Length(std::string_view s);
// Up to iCount characters of s from character position iStart (1-based).
std::string_view UTF8Copy(std::string_view s, std::int32_t iStart, std::int32_t iCount);
// The last iCount characters of s; empty when s has fewer characters than that.
std::string_view UTF8Right(std::string_view s, std::int32_t iCount);
// s without the blank and invisible characters at both ends (utf8trim.h):
// bytes 00-1F, 20 and 7F, and U+0080-U+009F, U+00A0, U+2007, U+200E, U+200F,
// U+2026, U+FEFF in their shortest form. A malformed byte stops the trim.
std::string_view UTF8Trim(std::string_view s);
// Whether the code point c is a control character: those below the space
// (line ends and the tab among them) and DEL.
inline bool IsControlCodePoint(char32_t c) {
    return c < 0x20 || c == 0x7F;
}
// Whether s is well-formed UTF-8 (shortest forms, no surrogates, up to U+10FFFF).
bool UTF8Valid(std::string_view s);
