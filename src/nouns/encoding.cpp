#include "encoding.h"

#include "french.h"
#include "utf8.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t iLookedAt = 4096;

// Whether most pairs of bytes have a 0 at one place and hardly any at the
// other: ASCII and Latin letters in UTF-16 have a high byte of 0, and UTF-8
// text has no 0 at all.
bool LooksLikeUtf16(std::string_view sData, std::size_t iZeroAt) {
    const std::size_t iPairs = std::min(sData.size(), iLookedAt) / 2;
    if (iPairs < 2)
        return false;
    std::size_t iHere = 0, iThere = 0;
    for (std::size_t k = 0; k < iPairs; ++k) {
        iHere += sData[2 * k + iZeroAt] == '\0';
        iThere += sData[2 * k + 1 - iZeroAt] == '\0';
    }
    return 2 * iHere >= iPairs && 8 * iThere < iHere;
}

} // namespace

TListEncoding DetectListEncoding(std::string_view sData) {
    if (sData.starts_with(sUtf8Bom))
        return TListEncoding::Utf8Bom;
    if (sData.substr(0, 2) == "\xFF\xFE")
        return TListEncoding::Utf16LE;
    if (sData.substr(0, 2) == "\xFE\xFF")
        return TListEncoding::Utf16BE;
    if (LooksLikeUtf16(sData, 1))
        return TListEncoding::Utf16LE;
    if (LooksLikeUtf16(sData, 0))
        return TListEncoding::Utf16BE;
    return TListEncoding::Utf8;
}

TListEncoding DetectFileEncoding(const std::string& sFileName) {
    // A FIFO or a device could block or never end: only a regular file is opened.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(sFileName, ec))
        return TListEncoding::Utf8;
    std::ifstream file(sFileName, std::ios::binary);
    std::string sStart(iLookedAt, '\0');
    file.read(sStart.data(), std::streamsize(sStart.size()));
    sStart.resize(std::size_t(std::max<std::streamsize>(file.gcount(), 0)));
    return DetectListEncoding(sStart);
}

bool IsSingleByteText(std::string_view sData) {
    bool bForeign = false;
    for (std::size_t i = 0; i < sData.size();) {
        if (static_cast<unsigned char>(sData[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t iLen = UTF8CharBytes(sData, i);
        if (iLen > 1 && UTF8Valid(sData.substr(i, iLen)))
            return false; // a letter of UTF-8: the file is UTF-8 with a few bad bytes
        bForeign = true;
        i += iLen;
    }
    return bForeign;
}

std::string Utf16Message() {
    return "le fichier est enregistré en UTF-16 (ce que certains éditeurs appellent"
           " " +
           Quoted("Unicode") + "), que le programme ne lit pas\u00A0: enregistrez-le en UTF-8";
}
