// The encodings a list arrives in when it was saved by another program, and
// its conversion to UTF-8, which the drill reads. The marks and UTF-16 are
// told as the checks tell them (encoding.h); the conversion is Qt's (ICU
// behind it), never a table of our own.
#pragma once

#include <QString>

#include <string>
#include <string_view>

enum class TTextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// How the bytes of a list are written, as far as they show it: a byte-order
// mark; UTF-16 without one; valid UTF-8. Bytes that are not
// UTF-8 and hold no UTF-8 sequence at all are Windows-1252 (Latin-1 with the
// apostrophes and dashes of a word processor). A UTF-8 file with a few bad
// bytes is UTF-8: the checker names the lines that hold them.
TTextEncoding DetectEncoding(std::string_view sData);

// How the teacher is told: "UTF-16", "Windows-1252 (Latin-1)", ...
QString EncodingName(TTextEncoding encoding);

// The text in UTF-8 without a byte-order mark. False, and sOut empty, when
// the bytes are not valid in that encoding (half a UTF-16 pair, say).
bool ConvertToUtf8(std::string_view sData, TTextEncoding encoding, std::string& sOut);
