// The noun list: its file format, reading the file and parsing its lines.
// Text is UTF-8 bytes throughout and is never converted. Nothing here uses Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One entry of the noun list.
struct TNoun {
    std::string Singular; // trimmed noun field, at most 30 characters, may be empty
    char Kind = 0;        // kind code: the first byte of character 31
};

using TNouns = std::vector<TNoun>;
using TNounsDone = std::vector<bool>;         // one asked-flag per noun of a TNouns
using TNounLines = std::vector<std::int32_t>; // the file's line number of each noun of a TNouns

class TGivenPlurals; // givenplurals.h: the plurals that "=" lines give

// Raised when the noun list cannot be opened, read or fully loaded.
class ENounsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ENounsError raised once the whole list is read, for its lines without
// a kind code: the outputs then hold every well-formed noun.
class ENounsShortLines : public ENounsError {
public:
    ENounsShortLines(const std::string& sMessage, std::size_t iLines)
        : ENounsError(sMessage), Lines(iLines) {}
    std::size_t Lines; // how many, the message naming the first
};

inline constexpr const char* sNounsFileName = "plurinoms.txt";
// The two help texts that the drill shows, read from the folder of its list.
inline constexpr const char* sGrammarHelpFileName = "help1.txt";
inline constexpr const char* sProgramHelpFileName = "help2.txt";
inline constexpr std::int32_t iNounFieldChars = 30; // the kind code is character 31
// How many line numbers a report of lines names; the others are counted.
inline constexpr std::size_t iShownLines = 5;

// Calls onLine for every line of a noun list that is neither empty nor a
// comment, with its 1-based line number. LF, CR and CR LF end a line; the first
// Ctrl-Z (1A) ends the data.
void ScanNounLines(std::string_view sData,
                   const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine);

// Reads one noun line into noun. Returns false, leaving noun untouched, when the
// line has fewer than 31 characters and so carries no kind code.
bool ParseNounLine(std::string_view sLine, TNoun& noun);

// Loads a noun list from bytes in memory. The outputs are set empty and zero
// first. Lines without a kind code are left out; once the whole data has been
// read, an ENounsError names them (sFileName and their line numbers), and the
// outputs keep every well-formed noun. pLines, when given, receives the line
// number of each noun kept, and pGiven the plurals that its "=" lines give
// (without it, an "=" noun is loaded with no plural).
void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular, TNounLines* pLines = nullptr,
                TGivenPlurals* pGiven = nullptr);

// Parses a noun list that comes in pieces, as a file is read: the same nouns,
// counts and error as ParseNouns on the whole.
class TNounListParser {
public:
    // Sets the outputs empty and zero; they fill as the lines come.
    // iExpectedBytes, the size of the whole where it is known, lets the list be
    // reserved once. pLines, when given, receives the line number of each
    // noun, and pGiven (emptied first) the plurals of the "=" lines.
    TNounListParser(TNouns& aNouns, std::int32_t& iNouns, std::int32_t& iNonRegular,
                    std::size_t iExpectedBytes = 0, TNounLines* pLines = nullptr,
                    TGivenPlurals* pGiven = nullptr);

    // Parses the lines at the start of sData whose end is known and returns the
    // number of bytes taken; the rest, an unfinished line, is to come again at
    // the start of the next piece. With bLast, sData runs to the end of the
    // data and is taken whole. Once a Ctrl-Z has ended the data, every byte is
    // taken and none is parsed.
    std::size_t Feed(std::string_view sData, bool bLast);

    // Raises the ENounsError that names the lines without kind code, if any.
    void Finish(const std::string& sFileName) const;

private:
    void PrefaultAhead();

    TNouns& aNouns;
    std::int32_t& iNouns;
    std::int32_t& iNonRegular;
    TNounLines* pLines;
    TGivenPlurals* pGiven;
    std::int32_t iLine = 0;
    bool bEnded = false;
    TNounLines aShortLines; // the first iShownLines, named in the error
    std::size_t iShortLines = 0;
    std::size_t iPrefaultedNouns = 0; // the list's room mapped so far
};

// Loads plurinoms.txt from the current directory. The outputs are set empty and
// zero first; on an ENounsError they hold the nouns read before the failure,
// with counts that agree. A missing file gives "File not found". pLines, when
// given, receives the line number of each noun kept, and pGiven the plurals
// that its "=" lines give.
void ReadNouns(TNouns& aNouns, std::int32_t& iNouns, std::int32_t& iNonRegular,
               TNounLines* pLines = nullptr, TGivenPlurals* pGiven = nullptr);

// The French report of lines of sFileName that share a problem, as the loader
// gives it for lines without a kind code: "FILE : ligne 4 : REASON", or
// "FILE : lignes 4, 7, ... et 2 autres : REASON" past iShownLines lines.
std::string NounLinesMessage(const std::string& sFileName, const TNounLines& aLines,
                             std::string_view sReason);

// Files larger than this are refused rather than read into memory.
inline constexpr std::size_t iMaxFileBytes = std::size_t{256} << 20;

// Reads a whole file into sData (emptied first); raises ENounsError with a plain
// English message ("File not found", "Access denied", "File too large", "Not a
// regular file" for a FIFO or a device, ...) when it cannot. On a read error
// sData keeps the bytes read before it (up to iMaxBytes of a file that is too large).
void ReadFileBytes(const std::string& sFileName, std::string& sData,
                   std::size_t iMaxBytes = iMaxFileBytes);

// ReadNouns on any file: sFileName is opened as given and named in the messages.
void ReadNounsFile(const std::string& sFileName, TNouns& aNouns, std::int32_t& iNouns,
                   std::int32_t& iNonRegular, std::size_t iMaxBytes = iMaxFileBytes,
                   TNounLines* pLines = nullptr, TGivenPlurals* pGiven = nullptr);
