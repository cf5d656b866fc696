#include "nounlist.h"

#include "utf8.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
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

// Closes a file descriptor when it goes out of scope.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : iFd(fd) {}
    ~TFileDescriptor() {
        if (iFd >= 0)
            ::close(iFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int get() const { return iFd; }

private:
    int iFd;
};

// ---- Line ends ---------------------------------------------------------------

// Offset of the first LF, CR or Ctrl-Z of s at i or after it; the size of s
// when there is none. Sixteen bytes a step where SSE2 serves: inlined, it finds
// most lines in two or three steps, in less time than a call to memchr.
[[gnu::always_inline]] inline std::size_t LineEndFrom(std::string_view s, std::size_t i) {
#if defined(__SSE2__)
    const __m128i vLF = _mm_set1_epi8('\n');
    const __m128i vCR = _mm_set1_epi8('\r');
    const __m128i vCtrlZ = _mm_set1_epi8('\x1A');
    for (; s.size() - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
        const int iHits = _mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, vLF), _mm_cmpeq_epi8(v, vCR)),
                         _mm_cmpeq_epi8(v, vCtrlZ)));
        if (iHits != 0)
            return i + std::size_t(std::countr_zero(unsigned(iHits)));
    }
#endif
    for (; i < s.size(); ++i)
        if (s[i] == '\n' || s[i] == '\r' || s[i] == '\x1A')
            return i;
    return s.size();
}

// Calls onLine(iLine, iStart, iEnd) for every line of sData that is neither
// empty nor a comment: its 1-based number (iLine counts on from the lines
// before) and its bytes [iStart, iEnd), the line end excluded. LF, CR and CR LF
// end a line; the first Ctrl-Z ends the data and sets bEnded. Unless bLast says
// that sData runs to the end of the data, a line whose end is not known yet (no
// line end after it, or a CR that an LF may follow) is left for the next piece.
// Returns the number of bytes taken.
template <typename TOnLine>
std::size_t ForEachNounLine(std::string_view sData, bool bLast, std::int32_t& iLine, bool& bEnded,
                            TOnLine&& onLine) {
    const std::size_t iSize = sData.size();
    std::size_t i = 0;
    while (i < iSize) {
        const std::size_t iEnd = LineEndFrom(sData, i);
        if (!bLast && (iEnd == iSize || (iEnd + 1 == iSize && sData[iEnd] == '\r')))
            return i;
        if (iEnd == i && sData[i] == '\x1A') {
            bEnded = true;
            return iSize;
        }
        ++iLine;
        if (iEnd > i && sData[i] != '#')
            onLine(iLine, i, iEnd);
        if (iEnd == iSize)
            return iSize;
        if (sData[iEnd] == '\x1A') {
            bEnded = true;
            return iSize;
        }
        i = iEnd + 1;
        if (sData[iEnd] == '\r' && i < iSize && sData[i] == '\n') // the LF of CR LF
            ++i;
    }
    return i;
}

// ---- Noun fields -------------------------------------------------------------

// A noun line cut into its fields: the trimmed noun as offsets from the line's
// start, and the kind code.
struct TNounCut {
    std::size_t iFirst = 0;
    std::size_t iSize = 0;
    char cKind = 0;
};

// Whether the complete multi-byte sequence p[0..iLen) is one that the trim
// removes: U+0080-U+00A0, U+2007, U+200E, U+200F, U+2026 and U+FEFF.
bool IsTrimmedSequence(const unsigned char* p, std::size_t iLen) {
    if (iLen == 2)
        return p[0] == 0xC2 && p[1] <= 0xA0;
    if (iLen == 3) {
        if (p[0] == 0xE2 && p[1] == 0x80)
            return p[2] == 0x87 || p[2] == 0x8E || p[2] == 0x8F || p[2] == 0xA6;
        return p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
    }
    return false;
}

// Eight bytes at a time for lines whose first 31 bytes are ASCII, the common
// case: each byte is then one character, and the trimmed ones are 00-20 and 7F.
constexpr std::uint64_t iEachByte = 0x0101010101010101;
constexpr std::uint64_t iHighBits = 0x8080808080808080;

std::uint64_t Load8(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The high bit of every byte of w (all ASCII) that the trim keeps: above 20 and not 7F.
std::uint64_t KeptAsciiBytes(std::uint64_t w) {
    const std::uint64_t iAbove20 = w + 0x5F * iEachByte;
    const std::uint64_t iNot7F = (w ^ (0x7F * iEachByte)) + 0x7F * iEachByte;
    return iAbove20 & iNot7F & iHighBits;
}

// The ASCII line: p holds at least 32 readable bytes, of which the first 31
// are the line's and have no high bit. Byte k is character k + 1.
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

// Any line, one character at a time, in one walk: the 30 characters of the
// noun field with the trim, then the first byte of character 31.
[[gnu::noinline]] bool CutLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut) {
    std::size_t i = 0;
    std::size_t iFirst = std::string_view::npos;
    std::size_t iKeptEnd = 0;
    for (std::int32_t iChar = 0; iChar < iNounFieldChars; ++iChar) {
        if (i >= iEnd)
            return false;
        const unsigned char c = p[i];
        std::size_t iLen = 1;
        bool bTrimmed;
        if (c < 0x80) {
            bTrimmed = c <= 0x20 || c == 0x7F;
        } else {
            iLen = UTF8CharBytes(std::string_view(reinterpret_cast<const char*>(p), iEnd), i);
            bTrimmed = iLen > 1 && IsTrimmedSequence(p + i, iLen);
        }
        if (!bTrimmed) {
            if (iFirst == std::string_view::npos)
                iFirst = i;
            iKeptEnd = i + iLen;
        }
        i += iLen;
    }
    if (i >= iEnd)
        return false;
    cut.cKind = static_cast<char>(p[i]);
    if (iFirst == std::string_view::npos) {
        cut.iFirst = 0;
        cut.iSize = 0;
    } else {
        cut.iFirst = iFirst;
        cut.iSize = iKeptEnd - iFirst;
    }
    return true;
}

// Cuts the line p[0..iEnd), with iReadable bytes readable from p (iReadable >=
// iEnd). Returns false when the line has fewer than 31 characters.
#if defined(__SSE2__)
// Lines with accents: a window of 64 bytes as bit masks, bit k for byte k.
struct TWindowMasks {
    std::uint64_t iContinuation = 0; // 80 to BF
    std::uint64_t iLead2 = 0;        // C0 to DF, leads of two-byte characters
    std::uint64_t iOther = 0;        // C2 (some of its characters are trimmed), E0 to FF
    std::uint64_t iKeptAscii = 0;    // 21 to 7E
};

TWindowMasks WindowMasks(const unsigned char* p) {
    const auto Bits = [](__m128i v) { return std::uint64_t(std::uint32_t(_mm_movemask_epi8(v))); };
    const auto Byte = [](int c) { return _mm_set1_epi8(static_cast<char>(c)); };
    TWindowMasks m;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i vTop3 = _mm_and_si128(v, Byte(0xE0));
        const int iShift = 16 * k;
        m.iContinuation |= Bits(_mm_cmpeq_epi8(_mm_and_si128(v, Byte(0xC0)), Byte(0x80))) << iShift;
        m.iLead2 |= Bits(_mm_cmpeq_epi8(vTop3, Byte(0xC0))) << iShift;
        m.iOther |=
            Bits(_mm_or_si128(_mm_cmpeq_epi8(vTop3, Byte(0xE0)), _mm_cmpeq_epi8(v, Byte(0xC2))))
            << iShift;
        // Signed: bytes of 80 and above are negative, so not above 20.
        m.iKeptAscii |=
            Bits(_mm_andnot_si128(_mm_cmpeq_epi8(v, Byte(0x7F)), _mm_cmpgt_epi8(v, Byte(0x20))))
            << iShift;
    }
    return m;
}

// A line of ASCII and two-byte characters (no C2 lead, which starts some
// trimmed characters), each lead followed by its continuation byte and each
// continuation byte preceded by its lead: the characters are then the bytes
// that are not continuations. p holds at least 64 readable bytes, the line's
// iEnd first. Returns false, cutting nothing, for any other line.
bool CutTwoByteLine(const unsigned char* p, std::size_t iEnd, TNounCut& cut) {
    const TWindowMasks m = WindowMasks(p);
    // Character 31 starts at byte 30 plus one for each continuation byte before it.
    std::size_t iKind = std::size_t(iNounFieldChars);
    for (std::uint64_t c = m.iContinuation; c != 0 && std::size_t(std::countr_zero(c)) <= iKind;
         c &= c - 1)
        ++iKind;
    if (iKind >= iEnd || iKind >= 63)
        return false;
    const std::uint64_t iThroughKind = (std::uint64_t(2) << iKind) - 1;
    if ((m.iOther & iThroughKind) != 0 ||
        (m.iContinuation & iThroughKind) != ((m.iLead2 << 1) & iThroughKind))
        return false;
    const std::uint64_t iKept = (m.iKeptAscii | m.iLead2) & (iThroughKind >> 1);
    cut.cKind = static_cast<char>(p[iKind]);
    if (iKept == 0) {
        cut.iFirst = 0;
        cut.iSize = 0;
        return true;
    }
    cut.iFirst = std::size_t(std::countr_zero(iKept));
    const std::size_t iLast = std::size_t(63 - std::countl_zero(iKept));
    cut.iSize = iLast + 1 + ((m.iLead2 >> iLast) & 1) - cut.iFirst;
    return true;
}
#endif

// Cuts the line p[0..iEnd), with iReadable bytes readable from p (iReadable >=
// iEnd). Returns false when the line has fewer than 31 characters. Inlined
// into the loop of ParseNouns: a call costs as much as an ASCII line.
[[gnu::always_inline]] inline bool CutNounLine(const unsigned char* p, std::size_t iEnd,
                                               std::size_t iReadable, TNounCut& cut) {
    if (iEnd <= std::size_t(iNounFieldChars))
        return false; // 30 bytes hold at most 30 characters
    if constexpr (std::endian::native == std::endian::little) {
        if (iReadable >= 32 &&
            ((Load8(p) | Load8(p + 8) | Load8(p + 16) | (Load8(p + 24) & 0x00FFFFFFFFFFFFFF)) &
             iHighBits) == 0) {
            cut = CutAsciiLine(p);
            return true;
        }
#if defined(__SSE2__)
        if (iReadable >= 64 && CutTwoByteLine(p, iEnd, cut))
            return true;
#endif
    }
    return CutLine(p, iEnd, cut);
}

// Asks for huge pages under a large buffer that is about to be filled: a fresh
// 4 KiB page costs a fault each, and the faults of a list of a million nouns
// take as long as parsing it. Only whole pages inside the buffer are advised.
void AdviseHugePages(void* pBuffer, std::size_t iBytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t iHugePage = std::size_t{2} << 20;
    const std::uintptr_t iBegin = (reinterpret_cast<std::uintptr_t>(pBuffer) + iHugePage - 1) &
                                  ~std::uintptr_t(iHugePage - 1);
    const std::uintptr_t iEnd =
        (reinterpret_cast<std::uintptr_t>(pBuffer) + iBytes) & ~std::uintptr_t(iHugePage - 1);
    if (iEnd > iBegin)
        ::madvise(reinterpret_cast<void*>(iBegin), iEnd - iBegin, MADV_HUGEPAGE);
#else
    (void)pBuffer;
    (void)iBytes;
#endif
}

// Opens a file for reading. Opening a FIFO blocks until a writer comes, and a
// device may never end: only regular files are read (a directory still gives
// its read error).
int OpenRegularFile(const std::string& sFileName) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(sFileName, ec).type();
    if (!ec && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::directory)
        throw ENounsError("Not a regular file");
    errno = 0;
    const int fd = ::open(sFileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ENounsError(OpenErrorMessage(errno));
    return fd;
}

// The size of an open file, or 0 when it is not known beforehand.
std::size_t FileSize(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        return std::size_t(st.st_size);
    return 0;
}

// Maps the pages under a buffer that is about to be written, in one call
// instead of one fault a page; where the system cannot, the faults come as
// before.
void PrefaultPages(void* pBuffer, std::size_t iBytes) {
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t iPage = 4096;
    const std::uintptr_t iBegin = reinterpret_cast<std::uintptr_t>(pBuffer) & ~(iPage - 1);
    const std::uintptr_t iEnd =
        (reinterpret_cast<std::uintptr_t>(pBuffer) + iBytes + iPage - 1) & ~(iPage - 1);
    if (iBytes > 0)
        ::madvise(reinterpret_cast<void*>(iBegin), iEnd - iBegin, MADV_POPULATE_WRITE);
#else
    (void)pBuffer;
    (void)iBytes;
#endif
}

// The lines named in a report: the first ones (at most five are shown) and
// how many there are in all.
std::string LinesMessage(const std::string& sFileName, const TNounLines& aShown, std::size_t iTotal,
                         std::string_view sReason) {
    constexpr std::size_t iShown = 5;
    std::string s = sFileName + (iTotal == 1 ? " : ligne " : " : lignes ");
    for (std::size_t i = 0; i < aShown.size() && i < iShown; ++i) {
        if (i > 0)
            s += ", ";
        s += std::to_string(aShown[i]);
    }
    if (iTotal > iShown) {
        const std::size_t iMore = iTotal - iShown;
        s += " et " + std::to_string(iMore) + (iMore == 1 ? " autre" : " autres");
    }
    return s + " : " + std::string(sReason);
}

} // namespace

std::string NounLinesMessage(const std::string& sFileName, const TNounLines& aLines,
                             std::string_view sReason) {
    return LinesMessage(sFileName, aLines, aLines.size(), sReason);
}

void ScanNounLines(std::string_view sData,
                   const std::function<void(std::int32_t iLine, std::string_view sLine)>& onLine) {
    std::int32_t iLine = 0;
    bool bEnded = false;
    ForEachNounLine(sData, true, iLine, bEnded,
                    [&](std::int32_t iNumber, std::size_t iStart, std::size_t iEnd) {
                        onLine(iNumber, sData.substr(iStart, iEnd - iStart));
                    });
}

bool ParseNounLine(std::string_view sLine, TNoun& noun) {
    TNounCut cut;
    const auto* p = reinterpret_cast<const unsigned char*>(sLine.data());
    if (!CutNounLine(p, sLine.size(), sLine.size(), cut))
        return false;
    noun.Singular.assign(sLine.data() + cut.iFirst, cut.iSize);
    noun.Kind = cut.cKind;
    return true;
}

TNounListParser::TNounListParser(TNouns& aNounsOut, std::int32_t& iNounsOut,
                                 std::int32_t& iNonRegularOut, std::size_t iExpectedBytes,
                                 TNounLines* pLinesOut)
    : aNouns(aNounsOut), iNouns(iNounsOut), iNonRegular(iNonRegularOut), pLines(pLinesOut) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    // A noun line takes at least 31 bytes and a line end (but the last), so
    // this is room for every noun: the list never grows by copying itself.
    const std::size_t iMostNouns = (iExpectedBytes + 1) / (iNounFieldChars + 2);
    aNouns.reserve(iMostNouns);
    if (pLines) {
        pLines->clear();
        pLines->reserve(iMostNouns);
    }
    AdviseHugePages(aNouns.data(), aNouns.capacity() * sizeof(TNoun));
}

std::size_t TNounListParser::Feed(std::string_view sData, bool bLast) {
    if (bEnded)
        return sData.size();
    const auto* pData = reinterpret_cast<const unsigned char*>(sData.data());
    return ForEachNounLine(
        sData, bLast, iLine, bEnded,
        [&](std::int32_t iNumber, std::size_t iStart, std::size_t iEnd) {
            TNounCut cut;
            if (!CutNounLine(pData + iStart, iEnd - iStart, sData.size() - iStart, cut)) {
                if (aShortLines.size() < iShownShortLines)
                    aShortLines.push_back(iNumber);
                ++iShortLines;
                return;
            }
            if (aNouns.size() == iPrefaultedNouns)
                PrefaultAhead();
            aNouns.push_back(
                TNoun{std::string(sData.data() + iStart + cut.iFirst, cut.iSize), cut.cKind});
            if (pLines)
                pLines->push_back(iNumber);
            ++iNouns;
            if (cut.cKind != '-')
                ++iNonRegular;
        });
}

void TNounListParser::PrefaultAhead() {
    // Every fresh page of the list would cost a fault at its first write; one
    // call maps the pages of the next two megabytes at once. Only the room
    // ahead is mapped, so a reserve larger than the list costs nothing more.
    constexpr std::size_t iAhead = (std::size_t{2} << 20) / sizeof(TNoun);
    const std::size_t iUpTo = std::min(aNouns.capacity(), aNouns.size() + iAhead);
    PrefaultPages(aNouns.data() + aNouns.size(), (iUpTo - aNouns.size()) * sizeof(TNoun));
    iPrefaultedNouns = iUpTo;
}

void TNounListParser::Finish(const std::string& sFileName) const {
    if (iShortLines > 0)
        throw ENounsError(LinesMessage(sFileName, aShortLines, iShortLines,
                                       "moins de 31 caractères, pas de code de règle"));
}

void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular, TNounLines* pLines) {
    TNounListParser parser(aNouns, iNouns, iNonRegular, sData.size(), pLines);
    parser.Feed(sData, true);
    parser.Finish(sFileName);
}

void ReadFileBytes(const std::string& sFileName, std::string& sData, std::size_t iMaxBytes) {
    sData.clear();
    const TFileDescriptor file(OpenRegularFile(sFileName));
    // One buffer of the file's size and one byte more, which shows whether the
    // file ended there: the bytes are read in place and never copied. Only a
    // file that grows, or whose size is not known beforehand, makes it grow.
    const std::size_t iExpected = FileSize(file.get());
    constexpr std::size_t iStep = 65536;
    // One byte past the limit shows that the file is too large.
    const std::size_t iLimit = iMaxBytes < SIZE_MAX ? iMaxBytes + 1 : iMaxBytes;
    const std::size_t iFirstSize = std::min(iExpected > 0 ? iExpected : iStep, iMaxBytes) + 1;
    sData.reserve(iFirstSize);
    AdviseHugePages(sData.data(), sData.capacity());
    sData.resize(iFirstSize);
    std::size_t iLength = 0;
    for (;;) {
        if (iLength == sData.size()) {
            if (iLength > iMaxBytes) {
                sData.resize(iMaxBytes);
                throw ENounsError("File too large");
            }
            sData.resize(std::min(std::max(2 * iLength, iStep), iLimit));
        }
        const ssize_t iRead = ::read(file.get(), sData.data() + iLength, sData.size() - iLength);
        if (iRead < 0) {
            if (errno == EINTR)
                continue;
            const int iErrno = errno;
            sData.resize(iLength);
            throw ENounsError(ReadErrorMessage(iErrno));
        }
        if (iRead == 0)
            break;
        iLength += std::size_t(iRead);
    }
    if (iLength > iMaxBytes) {
        sData.resize(iMaxBytes);
        throw ENounsError("File too large");
    }
    sData.resize(iLength);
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
    const TFileDescriptor file(OpenRegularFile(sFileName));
    TNounListParser parser(aNouns, iNouns, iNonRegular, std::min(FileSize(file.get()), iMaxBytes),
                           pLines);
    // The file goes through one buffer of 256 KiB, parsed as it comes: its
    // bytes are never held whole, and the buffer stays in the cache. Only a
    // line longer than the buffer makes it grow.
    std::size_t iCapacity = std::size_t{256} << 10;
    std::unique_ptr<char[]> pBuffer(new char[iCapacity]);
    std::size_t iHeld = 0;  // bytes of unfinished lines at the buffer's start
    std::size_t iTotal = 0; // bytes read from the file
    try {
        for (;;) {
            if (iHeld == iCapacity) {
                std::unique_ptr<char[]> pLarger(new char[2 * iCapacity]);
                std::memcpy(pLarger.get(), pBuffer.get(), iHeld);
                pBuffer = std::move(pLarger);
                iCapacity *= 2;
            }
            // One byte past the limit shows that the file is too large.
            const std::size_t iRoom = iCapacity - iHeld;
            const std::size_t iLeft = iMaxBytes - iTotal;
            const std::size_t iWanted = iLeft < iRoom ? iLeft + 1 : iRoom;
            const ssize_t iRead = ::read(file.get(), pBuffer.get() + iHeld, iWanted);
            if (iRead < 0) {
                if (errno == EINTR)
                    continue;
                throw ENounsError(ReadErrorMessage(errno));
            }
            if (iRead == 0) {
                parser.Feed(std::string_view(pBuffer.get(), iHeld), true);
                break;
            }
            iHeld += std::size_t(iRead);
            iTotal += std::size_t(iRead);
            if (iTotal > iMaxBytes) {
                iHeld -= iTotal - iMaxBytes;
                throw ENounsError("File too large");
            }
            // A Ctrl-Z ends the list, but the file is still read to its end, so
            // that it fails as it would on any other byte.
            const std::size_t iTaken = parser.Feed(std::string_view(pBuffer.get(), iHeld), false);
            std::memmove(pBuffer.get(), pBuffer.get() + iTaken, iHeld - iTaken);
            iHeld -= iTaken;
        }
    } catch (const ENounsError&) {
        // Keep the lines that were read whole before the failure; the read error
        // is the one to report, whatever else those lines hold.
        const std::string_view sHeld(pBuffer.get(), iHeld);
        const std::size_t iLastEnd = sHeld.find_last_of("\r\n");
        parser.Feed(sHeld.substr(0, iLastEnd == std::string_view::npos ? 0 : iLastEnd + 1), true);
        throw;
    }
    parser.Finish(sFileName);
}
