// UTF-8 character operations. A character is one UTF-8 sequence decided by its
// first byte and the continuation bytes that follow; a byte that starts no
// complete sequence is a character by itself. Character positions are counted
// from 1. Text is bytes and is never converted. Nothing here uses Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Byte length (1 to 4) of the character that starts at byte offset iByte.
std::size_t UTF8CharBytes(std::string_view s, std::size_t iByte);
// Number of characters of s.
std::int32_t UTF8Length(std::string_view s);
// Up to iCount characters of s from character position iStart (1-based).
std::string_view UTF8Copy(std::string_view s, std::int32_t iStart, std::int32_t iCount);
// The last iCount characters of s; empty when s has fewer characters than that.
std::string_view UTF8Right(std::string_view s, std::int32_t iCount);
// s without the blank and invisible characters at both ends: bytes 00-1F, 20
// and 7F, and U+0080-U+009F, U+00A0, U+2007, U+200E, U+200F, U+2026, U+FEFF in
// their shortest form. A malformed byte stops the trim.
std::string_view UTF8Trim(std::string_view s);
// Whether s is well-formed UTF-8 (shortest forms, no surrogates, up to U+10FFFF).
bool UTF8Valid(std::string_view s);
