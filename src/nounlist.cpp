/*
 * Reads the noun list from disk and turns its lines into nouns. ReadNounsFile has ReadFileBytes
 * load the bytes up to a limit, then ParseNouns walks them with ScanNounLines and hands each line
 * to ParseNounLine. Problems are thrown as ENounsError, yet the output arguments still hold the
 * nouns that could be read, so a caller can catch the error and go on with them.
 */
#include "nounlist.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

std::string OpenErrorMessage(int iErrno) {
    switch (iErrno) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case EACCES:
    case EPERM:
        return "Access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    default:
        return "File access error (" + std::to_string(iErrno) + ")";
    }
}

std::string ReadErrorMessage(int iErrno) {
    switch (iErrno) {
    case EISDIR:
        return "Is a directory";
    case EACCES:
    case EPERM:
        return "Access denied";
    default:
        return "Disk read error (" + std::to_string(iErrno) + ")";
    }
}

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

// Names at most five lines and counts the rest: seven lines give the first five numbers, then " et
// 2 autres".
std::string NounLinesMessage(const std::string& sFileName, const TNounLines& aLines,
                             std::string_view sReason) {
    constexpr std::size_t iShown = 5;
    std::string s = sFileName + (aLines.size() == 1 ? " : ligne " : " : lignes ");
    for (std::size_t i = 0; i < aLines.size() && i < iShown; ++i) {
        if (i > 0)
            s += ", ";
        s += std::to_string(aLines[i]);
    }
    if (aLines.size() > iShown) {
        const std::size_t iMore = aLines.size() - iShown;
        s += " et " + std::to_string(iMore) + (iMore == 1 ? " autre" : " autres");
    }
    return s + " : " + std::string(sReason);
}

void ScanNounLines(std::string_view sData,
                   const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine) {
    // Ctrl-Z is the old DOS end-of-file mark: it and what follows are dropped, even in the middle
    // of a line.
    const std::size_t iCtrlZ = sData.find('\x1A');
    if (iCtrlZ != std::string_view::npos)
        sData = sData.substr(0, iCtrlZ);
    std::int32_t iLine = 0;
    std::size_t i = 0;
    while (i < sData.size()) {
        const std::size_t iEnd = std::min(sData.find_first_of("\r\n", i), sData.size());
        const std::string_view sLine = sData.substr(i, iEnd - i);
        // Empty lines and # lines are counted too, so that the numbers agree with those of a text
        // editor.
        ++iLine;
        i = iEnd;
        if (i < sData.size() && sData[i] == '\r')
            ++i;
        if (i < sData.size() && sData[i] == '\n') // LF alone, or the LF of CR LF
            ++i;
        if (!sLine.empty() && sLine[0] != '#')
            onLine(iLine, sLine);
    }
}

// Counts in characters, not bytes, so accents do not shift the column of the kind. A line too
// short to have that column gives false and leaves noun as it was.
bool ParseNounLine(std::string_view sLine, TNoun& noun) {
    const std::string_view sField = UTF8Copy(sLine, 1, iNounFieldChars);
    const std::string_view sKind = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    if (sKind.empty())
        return false;
    noun.Singular = std::string(UTF8Trim(sField));
    noun.Kind = sKind[0];
    return true;
}

void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular, TNounLines* pLines) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    if (pLines)
        pLines->clear();
    // Short lines are gathered rather than thrown at the first, so one message covers them all and
    // the good lines are already in aNouns when it is thrown.
    TNounLines aShortLines;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        if (!ParseNounLine(sLine, noun)) {
            aShortLines.push_back(iLine);
            return;
        }
        aNouns.push_back(std::move(noun));
        // Keeps pLines parallel to aNouns: entry k is the line that noun k came from.
        if (pLines)
            pLines->push_back(iLine);
        ++iNouns;
        if (aNouns.back().Kind != '-')
            ++iNonRegular;
    });
    if (!aShortLines.empty())
        throw ENounsError(NounLinesMessage(sFileName, aShortLines,
                                           "moins de 31 caractères, pas de code de règle"));
}

void ReadFileBytes(const std::string& sFileName, std::string& sData, std::size_t iMaxBytes) {
    sData.clear();
    // Opening a FIFO blocks until a writer comes, and a device may never end:
    // only regular files are read (a directory still gives its read error).
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(sFileName, ec).type();
    if (!ec && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::directory)
        throw ENounsError("Not a regular file");
    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(sFileName.c_str(), "rb"));
    if (!file)
        throw ENounsError(OpenErrorMessage(errno));
    std::array<char, 65536> aBuffer;
    for (;;) {
        const std::size_t iRead = std::fread(aBuffer.data(), 1, aBuffer.size(), file.get());
        // sData never exceeds iMaxBytes, so the subtraction cannot wrap. With a limit of 100000,
        // the first full buffer leaves room for 34464 bytes; a second read of more than that adds
        // just those and throws, while a file of exactly 100000 passes.
        if (iRead > iMaxBytes - sData.size()) {
            sData.append(aBuffer.data(), iMaxBytes - sData.size());
            throw ENounsError("File too large");
        }
        sData.append(aBuffer.data(), iRead);
        if (iRead < aBuffer.size()) {
            if (std::ferror(file.get()))
                throw ENounsError(ReadErrorMessage(errno));
            return;
        }
    }
}

void ReadNouns(TNouns& aNouns, std::int32_t& iNouns, std::int32_t& iNonRegular,
               TNounLines* pLines) {
    ReadNounsFile(sNounsFileName, aNouns, iNouns, iNonRegular, iMaxFileBytes, pLines);
}

void ReadNounsFile(const std::string& sFileName, TNouns& aNouns, std::int32_t& iNouns,
                   std::int32_t& iNonRegular, std::size_t iMaxBytes, TNounLines* pLines) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    if (pLines)
        pLines->clear();
    std::string sData;
    try {
        ReadFileBytes(sFileName, sData, iMaxBytes);
    } catch (const ENounsError&) {
        // Keep the lines that were read whole before the failure; the read error
        // is the one to report, whatever else those lines hold.
        const std::size_t iLastEnd = sData.find_last_of("\r\n");
        // "ab\ncd" is cut to "ab\n", and data without a line end to nothing, since the last line
        // may be incomplete.
        sData.resize(iLastEnd == std::string::npos ? 0 : iLastEnd + 1);
        try {
            ParseNouns(sData, sFileName, aNouns, iNouns, iNonRegular, pLines);
        } catch (const ENounsError&) {
        }
        // The inner handler has ended by now, so this passes on the read error, not the one about
        // short lines.
        throw;
    }
    ParseNouns(sData, sFileName, aNouns, iNouns, iNonRegular, pLines);
}
