/*
 * Reads the noun list and forms the plurals. Reading goes from ReadNounsFile through ReadFileBytes
 * to ParseNouns, which splits the data with ScanNounLines and each line with ParseNounLine.
 * GetPlural then takes one noun, and its Kind letter picks the rule: a plain s, a lookup in the
 * word tables, or an ending chosen by EndingPlural. Columns, trimming and word endings all rest on
 * UTF8CharBytes, which decides what one character is, so they agree with each other even on bytes
 * that are not valid UTF-8. Nothing is kept between calls.
 */
#include "nouns.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

bool IsContinuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

// ---- Trim set -----------------------------------------------------------------

// The multi-byte characters that the trim removes, in their shortest UTF-8 form.
// U+0080 to U+009F (C2 80 to C2 9F) are tested apart. Byte-exact comparison
// makes an overlong form or a lone byte of 80 or above stop the trim.
constexpr std::array<std::string_view, 6> aTrimmedSequences = {
    "\xC2\xA0",     // U+00A0 no-break space
    "\xE2\x80\x87", // U+2007 figure space
    "\xE2\x80\x8E", // U+200E left-to-right mark
    "\xE2\x80\x8F", // U+200F right-to-left mark
    "\xE2\x80\xA6", // U+2026 horizontal ellipsis
    "\xEF\xBB\xBF", // U+FEFF byte-order mark
};

// sChar is one character as UTF8CharBytes cuts it, and must not be empty. A single byte is trimmed
// up to and including the space, which takes in tab and the null byte, or when it is DEL.
bool IsTrimmed(std::string_view sChar) {
    const auto c0 = static_cast<unsigned char>(sChar[0]);
    if (sChar.size() == 1)
        return c0 <= 0x20 || c0 == 0x7F;
    if (sChar.size() == 2 && c0 == 0xC2) {
        const auto c1 = static_cast<unsigned char>(sChar[1]);
        if (c1 >= 0x80 && c1 <= 0x9F)
            return true;
    }
    return std::find(aTrimmedSequences.begin(), aTrimmedSequences.end(), sChar) !=
           aTrimmedSequences.end();
}

// ---- Word tables ----------------------------------------------------------------

struct TPluralPair {
    // The whole singular with its note in brackets: "ciel (paradis)" is an entry, and plain "ciel"
    // does not match it.
    std::string_view Singular;
    std::string_view Plural;
};

constexpr std::array<TPluralPair, 8> IrregularPlurals = {{
    {"oeil", "yeux"},
    {"aïeul", "aïeux"},
    {"ail", "aulx"},
    {"ciel (paradis)", "cieux"},
    {"maximum", "maxima"},
    {"minimum", "minima"},
    {"erratum", "errata"},
    {"scenario", "scenarii"},
}};

// The tables from here on hold the exceptions to each rule. Their entries are compared byte for
// byte, so accents, capitals and notes must be written just as in the list.
constexpr std::array<std::string_view, 2> AuPluralS = {"landau", "sarrau"};

constexpr std::array<std::string_view, 5> EuPluralS = {"bleu", "pneu", "émeu", "enfeu",
                                                       "lieu (poisson)"};

constexpr std::array<std::string_view, 8> OuPluralX = {"bijou", "caillou", "chou", "genou",
                                                       "hibou", "joujou",  "pou",  "ripou"};

constexpr std::array<std::string_view, 17> AlPluralS = {
    "aval",       "bal",      "cal",     "carnaval",        "chacal",
    "cérémonial", "festival", "pal",     "régal",           "serval",
    "étal",       "val",      "récital", "final (musique)", "choral (musique)",
    "idéal",      "chenal"};

constexpr std::array<std::string_view, 10> AilPluralAux = {
    "bail",      "corail",  "émail",   "fermail", "gemmail",
    "soupirail", "travail", "vantail", "ventail", "vitrail"};

constexpr std::array<std::string_view, 6> ProperPluralS = {
    "Amérique (nord et sud)", "Bourbon (famille)",           "César (famille)",
    "Corée (nord et sud)",    "Einstein (métaphoriquement)", "Gracque (famille)"};

template <std::size_t N>
bool InTable(const std::array<std::string_view, N>& aTable, std::string_view sSingular) {
    return std::find(aTable.begin(), aTable.end(), sSingular) != aTable.end();
}

std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

// The endings -au, -eu, -ou, -al and -ail, tried in this order.
std::string EndingPlural(std::string_view sSingular, std::string_view sBare) {
    // The ending is read from the bare word, but the tables are asked for the whole singular:
    // "lieu (poisson)" ends in eu and is listed, so it gives "lieus", while "lieu" gives "lieux".
    const std::string_view sEnd2 = UTF8Right(sBare, 2);
    if (sEnd2 == "au")
        return Concat(sBare, InTable(AuPluralS, sSingular) ? "s" : "x");
    if (sEnd2 == "eu")
        return Concat(sBare, InTable(EuPluralS, sSingular) ? "s" : "x");
    if (sEnd2 == "ou")
        return Concat(sBare, InTable(OuPluralX, sSingular) ? "x" : "s");
    if (sEnd2 == "al") {
        if (InTable(AlPluralS, sSingular))
            return Concat(sBare, "s");
        // "cheval" loses its last two bytes and becomes "chev" + "aux".
        return Concat(sBare.substr(0, sBare.size() - sEnd2.size()), "aux");
    }
    const std::string_view sEnd3 = UTF8Right(sBare, 3);
    if (sEnd3 == "ail") {
        if (InTable(AilPluralAux, sSingular))
            return Concat(sBare.substr(0, sBare.size() - sEnd3.size()), "aux");
        return Concat(sBare, "s");
    }
    return {};
}

std::string IrregularPlural(std::string_view sSingular) {
    for (const TPluralPair& pair : IrregularPlurals)
        if (pair.Singular == sSingular)
            return std::string(pair.Plural);
    return {};
}

// ---- File reading -----------------------------------------------------------------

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

// Gives the file name, at most five line numbers and a count of the others: six short lines give
// five numbers and " et 1 autre". The 31 is written out in the text, so it has to follow
// iNounFieldChars if that changes.
std::string ShortLinesMessage(const std::string& sFileName,
                              const std::vector<std::int32_t>& aLines) {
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
    return s + " : moins de 31 caractères, pas de code de règle";
}

} // namespace

// ---- UTF-8 characters -------------------------------------------------------------

std::size_t UTF8CharBytes(std::string_view s, std::size_t iByte) {
    // iByte must lie inside s. The result is from 1 to 4 and never runs past the end of s, so a
    // loop that adds it always moves on and stops. "é" (C3 A9) gives 2.
    const auto c = static_cast<unsigned char>(s[iByte]);
    std::size_t iLen = 1;
    if (c >= 0xC0 && c <= 0xDF)
        iLen = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        iLen = 3;
    else if (c >= 0xF0 && c <= 0xF7)
        iLen = 4;
    // A lead byte whose sequence is cut off by the end of s counts as a character of one byte, as
    // does a lone continuation byte.
    if (iLen == 1 || s.size() - iByte < iLen)
        return 1;
    for (std::size_t k = 1; k < iLen; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[iByte + k])))
            return 1;
    return iLen;
}

std::int32_t UTF8Length(std::string_view s) {
    std::int32_t iCount = 0;
    for (std::size_t i = 0; i < s.size(); i += UTF8CharBytes(s, i))
        ++iCount;
    return iCount;
}

// iStart counts from 1, and a range past the end is shortened, down to an empty view.
// UTF8Copy("émeu", 2, 2) steps over the two bytes of é and returns "me". The view points into s,
// whose bytes must outlive it.
std::string_view UTF8Copy(std::string_view s, std::int32_t iStart, std::int32_t iCount) {
    if (iStart < 1)
        iStart = 1;
    if (iCount <= 0)
        return {};
    std::size_t i = 0;
    for (std::int32_t iChar = 1; iChar < iStart && i < s.size(); ++iChar)
        i += UTF8CharBytes(s, i);
    const std::size_t iFrom = i;
    for (std::int32_t k = 0; k < iCount && i < s.size(); ++k)
        i += UTF8CharBytes(s, i);
    return s.substr(iFrom, i - iFrom);
}

std::string_view UTF8Right(std::string_view s, std::int32_t iCount) {
    if (iCount <= 0)
        return {};
    // Characters are only known from the front, so count them first.
    const std::int32_t iLength = UTF8Length(s);
    // Too few characters give an empty view, not the whole of s, and that equals none of the
    // endings it is compared with.
    if (iLength < iCount)
        return {};
    std::size_t i = 0;
    for (std::int32_t iChar = 0; iChar < iLength - iCount; ++iChar)
        i += UTF8CharBytes(s, i);
    return s.substr(i);
}

std::string_view UTF8Trim(std::string_view s) {
    // One pass from the front: what stays runs from the first character that
    // is not trimmed to the end of the last one. Trimming from the end on its
    // own would meet the same characters, since they are decided from the front.
    std::size_t iFirst = std::string_view::npos;
    std::size_t iEnd = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        if (!IsTrimmed(s.substr(i, iLen))) {
            if (iFirst == std::string_view::npos)
                iFirst = i;
            // Moves on only for characters that stay, so blanks inside are kept and those at the
            // end are not: for "  a b " iFirst is 2 and iEnd 5, which leaves "a b".
            iEnd = i + iLen;
        }
        i += iLen;
    }
    if (iFirst == std::string_view::npos)
        return {};
    return s.substr(iFirst, iEnd - iFirst);
}

bool UTF8Valid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        const std::size_t iLen = UTF8CharBytes(s, i);
        if (iLen == 1) {
            if (c0 >= 0x80)
                return false;
        } else {
            const auto c1 = static_cast<unsigned char>(s[i + 1]);
            // Overlong means a value that fits in fewer bytes: C0 and C1 can hold only values
            // below U+0080, E0 with a second byte below A0 only values below U+0800, and F0 with
            // one below 90 only values below U+10000.
            const bool bOverlong = (c0 == 0xC0 || c0 == 0xC1) || (c0 == 0xE0 && c1 < 0xA0) ||
                                   (c0 == 0xF0 && c1 < 0x90);
            // ED with A0 or above encodes U+D800 to U+DFFF, the halves of UTF-16 pairs, and F4
            // with 90 or above starts at U+110000, past the last code point.
            const bool bSurrogate = c0 == 0xED && c1 >= 0xA0;
            const bool bTooLarge = c0 > 0xF4 || (c0 == 0xF4 && c1 >= 0x90);
            if (bOverlong || bSurrogate || bTooLarge)
                return false;
        }
        i += iLen;
    }
    return true;
}

// ---- The noun list ----------------------------------------------------------------

void ScanNounLines(std::string_view sData,
                   const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine) {
    const std::size_t iCtrlZ = sData.find('\x1A');
    if (iCtrlZ != std::string_view::npos)
        sData = sData.substr(0, iCtrlZ);
    std::int32_t iLine = 0;
    std::size_t i = 0;
    while (i < sData.size()) {
        const std::size_t iEnd = std::min(sData.find_first_of("\r\n", i), sData.size());
        const std::string_view sLine = sData.substr(i, iEnd - i);
        ++iLine;
        i = iEnd;
        if (i < sData.size() && sData[i] == '\r')
            ++i;
        if (i < sData.size() && sData[i] == '\n') // LF alone, or the LF of CR LF
            ++i;
        // sLine is a view into sData, so onLine has to copy what it keeps.
        if (!sLine.empty() && sLine[0] != '#')
            onLine(iLine, sLine);
    }
}

bool ParseNounLine(std::string_view sLine, TNoun& noun) {
    const std::string_view sField = UTF8Copy(sLine, 1, iNounFieldChars);
    const std::string_view sKind = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    if (sKind.empty())
        return false;
    noun.Singular = std::string(UTF8Trim(sField));
    // Just the first byte: a multi-byte character here becomes a value that KindHasRule and
    // GetPlural do not know.
    noun.Kind = sKind[0];
    return true;
}

void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    std::vector<std::int32_t> aShortLines;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        if (!ParseNounLine(sLine, noun)) {
            aShortLines.push_back(iLine);
            return;
        }
        aNouns.push_back(std::move(noun));
        ++iNouns;
        if (aNouns.back().Kind != '-')
            ++iNonRegular;
    });
    if (!aShortLines.empty())
        throw ENounsError(ShortLinesMessage(sFileName, aShortLines));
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
        if (iRead > iMaxBytes - sData.size()) {
            sData.append(aBuffer.data(), iMaxBytes - sData.size());
            throw ENounsError("File too large");
        }
        sData.append(aBuffer.data(), iRead);
        // fread returns fewer bytes only at the end or on an error, which ferror tells apart. A
        // file of exactly 65536 bytes takes a second read, of 0 bytes.
        if (iRead < aBuffer.size()) {
            if (std::ferror(file.get()))
                throw ENounsError(ReadErrorMessage(errno));
            return;
        }
    }
}

void ReadNouns(TNouns& aNouns, std::int32_t& iNouns, std::int32_t& iNonRegular) {
    ReadNounsFile(sNounsFileName, aNouns, iNouns, iNonRegular);
}

void ReadNounsFile(const std::string& sFileName, TNouns& aNouns, std::int32_t& iNouns,
                   std::int32_t& iNonRegular, std::size_t iMaxBytes) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    std::string sData;
    try {
        ReadFileBytes(sFileName, sData, iMaxBytes);
    } catch (const ENounsError&) {
        // Keep the lines that were read whole before the failure; the read error
        // is the one to report, whatever else those lines hold.
        const std::size_t iLastEnd = sData.find_last_of("\r\n");
        sData.resize(iLastEnd == std::string::npos ? 0 : iLastEnd + 1);
        try {
            ParseNouns(sData, sFileName, aNouns, iNouns, iNonRegular);
        } catch (const ENounsError&) {
        }
        throw;
    }
    ParseNouns(sData, sFileName, aNouns, iNouns, iNonRegular);
}

// ---- Plural rules ---------------------------------------------------------------------

std::string_view BareWord(std::string_view sSingular) {
    // The word without its note: "choral (musique)" gives "choral". A bracket with no space before
    // it stays in the word.
    const std::size_t iNote = sSingular.find(" (");
    return iNote == std::string_view::npos ? sSingular : sSingular.substr(0, iNote);
}

// Must list the same letters as the cases of GetPlural. True says that the kind is known, not that
// a plural comes out: an R word with none of the endings tested there still gets an empty one.
bool KindHasRule(char cKind) {
    constexpr std::string_view sKinds = "-NIiRLl";
    return sKinds.find(cKind) != std::string_view::npos;
}

// sPlural and sPlural2 are emptied before noun is read, so neither may be noun.Singular itself.
void GetPlural(const TNoun& noun, std::string& sPlural, std::string& sPlural2) {
    sPlural.clear();
    sPlural2.clear();
    const std::string_view sSingular = noun.Singular;
    const std::string_view sBare = BareWord(sSingular);
    switch (noun.Kind) {
    case '-':
        sPlural = Concat(sBare, "s");
        break;
    case 'N':
        // "Bourbon (famille)" is listed and gives "Bourbons"; a name that is not listed keeps its
        // bare form.
        sPlural = InTable(ProperPluralS, sSingular) ? Concat(sBare, "s") : std::string(sBare);
        break;
    case 'I':
        sPlural = IrregularPlural(sSingular);
        break;
    case 'i':
        sPlural = IrregularPlural(sSingular);
        // "maximum" gives "maxima" and "maximums"; a singular missing from the table leaves both
        // empty.
        if (!sPlural.empty())
            sPlural2 = Concat(sBare, "s");
        break;
    case 'R':
        // "nez" stays as it is and "bateau" takes an x; any other ending leaves the plural empty.
        if (const std::string_view sLast = UTF8Right(sBare, 1);
            sLast == "s" || sLast == "x" || sLast == "z")
            sPlural = std::string(sBare);
        else if (UTF8Right(sBare, 3) == "eau")
            sPlural = Concat(sBare, "x");
        break;
    case 'L':
        sPlural = EndingPlural(sSingular, sBare);
        break;
    case 'l':
        // Two forms: "final" gives "finaux" from its ending and "finals" from the plain s.
        sPlural = EndingPlural(sSingular, sBare);
        sPlural2 = Concat(sBare, "s");
        break;
    default:
        break;
    }
    // A single plural is given twice, so sPlural2 is empty only when sPlural is too.
    if (sPlural2.empty())
        sPlural2 = sPlural;
}
