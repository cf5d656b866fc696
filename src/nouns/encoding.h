// The encoding a noun list was saved in, as far as its bytes show. The program
// reads UTF-8 only; a list that an editor saved otherwise is named for what it
// is rather than read as noise. Nothing here uses Qt.
#pragma once

#include <string>
#include <string_view>

// The byte-order mark of UTF-8.
inline constexpr std::string_view sUtf8Bom = "\xEF\xBB\xBF";

enum class TListEncoding {
    Utf8,    // or anything else that is not recognised below
    Utf8Bom, // UTF-8 behind a byte-order mark, which the loader reads as a character
    Utf16LE, // UTF-16, what some editors call "Unicode", with or without its mark
    Utf16BE,
};

// Looks at the first few kilobytes only, so a long list costs no more than a
// short one. UTF-16 without its mark shows as text whose every other byte is 0.
TListEncoding DetectListEncoding(std::string_view sData);

inline bool IsUtf16(TListEncoding encoding) {
    return encoding == TListEncoding::Utf16LE || encoding == TListEncoding::Utf16BE;
}

// DetectListEncoding on the start of a file; Utf8 when the file is not a
// regular file or cannot be read, whose error the loader reports as usual.
TListEncoding DetectFileEncoding(const std::string& sFileName);

// Whether sData holds bytes that are not UTF-8 and no character of UTF-8
// beyond ASCII: a list that another program saved one byte a letter
// (Windows-1252, Latin-1), which the list editor converts as a whole.
bool IsSingleByteText(std::string_view sData);

// The French report of a UTF-16 list, without the file's name: what it is and
// how to mend it.
std::string Utf16Message();
