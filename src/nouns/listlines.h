// A noun list as the lines of its file, for a program that writes the list
// back: every byte is kept, line ends and whatever follows a Ctrl-Z included,
// and a noun line is written in the fixed columns the loader reads. Lines are
// split exactly as the loader splits them. Nothing here uses Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TLineEnd : std::uint8_t { None, LF, CRLF, CR };

// The bytes of a line end: "", "\n", "\r\n" or "\r".
std::string_view LineEndBytes(TLineEnd end);

// One line of a list file: its bytes without the line end, and the end.
struct TListLine {
    std::string_view Text;
    TLineEnd End = TLineEnd::None;
};

// Splits sData into its lines as the loader reads them (LF, CR or CR LF end a
// line; the last line needs no end) up to the first Ctrl-Z (1A). sTail gets
// the bytes from that Ctrl-Z to the end, empty without one. The lines with
// their ends, followed by the tail, are sData again, byte for byte.
void SplitListLines(std::string_view sData, std::vector<TListLine>& aLines,
                    std::string_view& sTail);

// The number of lines SplitListLines finds in sData, without keeping them.
std::size_t CountListLines(std::string_view sData);

// What the loader makes of a line: skipped (blank, comment), a noun, or a noun
// line of fewer than 31 characters, which carries no kind code.
enum class TLineKind : std::uint8_t { Blank, Comment, Noun, Short };
TLineKind LineKindOf(std::string_view sLine);

// The kind code of a noun line as a whole character (its first byte is the
// code the loader takes); empty for a line without one.
std::string_view NounLineCode(std::string_view sLine);

// The free text of a noun line: the bytes after its kind code.
std::string_view NounLineFree(std::string_view sLine);

// The noun of a line as the loader takes it (its Singular); for a short line,
// the whole line trimmed the same way.
std::string NounLineNoun(std::string_view sLine);

// A noun line in the fixed columns: sNoun padded with spaces to 30 characters,
// sCode as character 31, then sFree. sNoun must pass NounFieldError. sCode is
// a whole character: a line rewritten keeps a code of several bytes whole.
std::string FormatNounLine(std::string_view sNoun, std::string_view sCode,
                           std::string_view sFree = {});
std::string FormatNounLine(std::string_view sNoun, char cKind, std::string_view sFree = {});

// The bytes that end a line as the loader reads it, which no text put on one
// line can hold: LF, CR and the Ctrl-Z that ends the list.
inline constexpr std::string_view sLineEndingBytes = "\n\r\x1A";

// Why sNoun cannot stand in the noun field of a line, in French; empty when it
// can: it must fit in 30 characters, hold no line end or Ctrl-Z, not begin
// with "#" (the line would be a comment) and be trimmed already.
std::string NounFieldError(std::string_view sNoun);

// The header of a list: its lines before the first noun line, up to and
// including the last blank line among them (the comments just above the
// first noun introduce it, and are left out). The whole list when it holds
// no noun.
std::string_view ListHeader(std::string_view sData);

// How many lines the header holds, of a list of iLines lines whose line i
// is of the kind kindOf(i): what ListHeader() takes, counted in lines.
template <class TKindOf> std::size_t HeaderLineCount(std::size_t iLines, TKindOf kindOf) {
    std::size_t iToBlank = 0; // the lines up to the last blank one before the first noun
    for (std::size_t i = 0; i < iLines; ++i) {
        const TLineKind kind = kindOf(i);
        if (kind == TLineKind::Noun || kind == TLineKind::Short)
            return iToBlank ? iToBlank : i;
        if (kind == TLineKind::Blank)
            iToBlank = i + 1;
    }
    return iLines;
}
