// Reading a file: the noun list, streamed through the parser, or any file
// whole. Both readers go through one opened file that keeps the limit.
#include "nounlist.h"

#include "givenplurals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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

// A file open for reading, read in pieces of the caller's buffer up to a
// limit of bytes: the one place where the limit is kept.
class TLimitedFile {
public:
    // Opening a FIFO blocks until a writer comes, and a device may never end:
    // only regular files are opened (a directory still gives its read error).
    TLimitedFile(const std::string& sFileName, std::size_t iMaxBytes) : iLeft(iMaxBytes) {
        std::error_code ec;
        const std::filesystem::file_type type = std::filesystem::status(sFileName, ec).type();
        if (!ec && type != std::filesystem::file_type::regular &&
            type != std::filesystem::file_type::directory)
            throw ENounsError("Not a regular file");
        errno = 0;
        iFd = ::open(sFileName.c_str(), O_RDONLY | O_CLOEXEC);
        if (iFd < 0)
            throw ENounsError(OpenErrorMessage(errno));
        struct stat st {};
        if (::fstat(iFd, &st) == 0 && st.st_size > 0)
            iExpected = std::min(std::size_t(st.st_size), iMaxBytes);
    }
    ~TLimitedFile() { ::close(iFd); }
    TLimitedFile(const TLimitedFile&) = delete;
    TLimitedFile& operator=(const TLimitedFile&) = delete;

    // The file's size where it is known beforehand, at most the limit; 0
    // where it is not (a file of /proc, for instance).
    std::size_t ExpectedBytes() const { return iExpected; }

    // Reads the next bytes of the file into p[0..iRoom), iRoom > 0, and
    // returns how many: 0 at the end of the file. A file longer than the
    // limit gives the bytes up to the limit, then "File too large" at the
    // next call. A read error raises its message.
    std::size_t Read(char* p, std::size_t iRoom) {
        if (bPastLimit)
            throw ENounsError("File too large");
        // One byte past the limit, where the buffer has room for it, shows
        // that the file goes on beyond it.
        const std::size_t iWanted = iRoom > iLeft ? iLeft + 1 : iRoom;
        ssize_t iRead;
        while ((iRead = ::read(iFd, p, iWanted)) < 0)
            if (errno != EINTR)
                throw ENounsError(ReadErrorMessage(errno));
        std::size_t iTaken = std::size_t(iRead);
        if (iTaken > iLeft) {
            bPastLimit = true;
            iTaken = iLeft;
            if (iTaken == 0)
                throw ENounsError("File too large");
        }
        iLeft -= iTaken;
        return iTaken;
    }

private:
    int iFd = -1;
    std::size_t iExpected = 0;
    std::size_t iLeft; // the bytes that the limit still allows
    bool bPastLimit = false;
};

} // namespace

void ReadFileBytes(const std::string& sFileName, std::string& sData, std::size_t iMaxBytes) {
    sData.clear();
    TLimitedFile file(sFileName, iMaxBytes);
    // One buffer of the file's size and one byte more, which shows whether the
    // file ended there: the bytes are read in place and never copied. Only a
    // file that grows, or whose size is not known beforehand, makes it grow,
    // and never beyond the limit and the byte that shows it.
    constexpr std::size_t iStep = 65536;
    const std::size_t iMost = iMaxBytes < SIZE_MAX ? iMaxBytes + 1 : SIZE_MAX;
    const std::size_t iExpected = file.ExpectedBytes();
    const std::size_t iFirstSize = std::min(iExpected > 0 ? iExpected : iStep, iMaxBytes) + 1;
    sData.resize(iFirstSize);
    std::size_t iLength = 0;
    try {
        for (;;) {
            if (iLength == sData.size())
                sData.resize(std::min(std::max(2 * iLength, iStep), iMost));
            const std::size_t iRead = file.Read(sData.data() + iLength, sData.size() - iLength);
            if (iRead == 0)
                break;
            iLength += iRead;
        }
    } catch (const ENounsError&) {
        sData.resize(iLength);
        throw;
    }
    sData.resize(iLength);
}

void ReadNouns(TNouns& aNouns, std::int32_t& iNouns, std::int32_t& iNonRegular, TNounLines* pLines,
               TGivenPlurals* pGiven) {
    ReadNounsFile(sNounsFileName, aNouns, iNouns, iNonRegular, iMaxFileBytes, pLines, pGiven);
}

void ReadNounsFile(const std::string& sFileName, TNouns& aNouns, std::int32_t& iNouns,
                   std::int32_t& iNonRegular, std::size_t iMaxBytes, TNounLines* pLines,
                   TGivenPlurals* pGiven) {
    aNouns.clear();
    iNouns = 0;
    iNonRegular = 0;
    if (pGiven)
        pGiven->Clear();
    TLimitedFile file(sFileName, iMaxBytes);
    TNounListParser parser(aNouns, iNouns, iNonRegular, file.ExpectedBytes(), pLines, pGiven);
    // The file goes through one buffer of 256 KiB, parsed as it comes: its
    // bytes are never held whole, and the buffer stays in the cache. Only a
    // line longer than the buffer makes it grow.
    std::size_t iCapacity = std::size_t{256} << 10;
    std::unique_ptr<char[]> pBuffer(new char[iCapacity]);
    std::size_t iHeld = 0; // bytes of unfinished lines at the buffer's start
    try {
        for (;;) {
            if (iHeld == iCapacity) {
                std::unique_ptr<char[]> pLarger(new char[2 * iCapacity]);
                std::memcpy(pLarger.get(), pBuffer.get(), iHeld);
                pBuffer = std::move(pLarger);
                iCapacity *= 2;
            }
            const std::size_t iRead = file.Read(pBuffer.get() + iHeld, iCapacity - iHeld);
            if (iRead == 0) {
                parser.Feed(std::string_view(pBuffer.get(), iHeld), true);
                break;
            }
            iHeld += iRead;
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
