// The UTF-8 character operations on arbitrary bytes, against plain reference
// versions written from the character rules: a lead byte decides the length,
// and a sequence that is not complete is one byte by itself.
#include "fuzz_check.h"
#include "nouns.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::size_t ReferenceCharBytes(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t iLen = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
    if (i + iLen > s.size())
        return 1;
    for (std::size_t k = 1; k < iLen; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return iLen;
}

// Well-formed UTF-8 by decoding: shortest form, no surrogate, at most U+10FFFF.
bool ReferenceValid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t iLen;
        std::uint32_t iCode;
        if (c < 0x80) {
            iLen = 1;
            iCode = c;
        } else if ((c & 0xE0) == 0xC0) {
            iLen = 2;
            iCode = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            iLen = 3;
            iCode = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            iLen = 4;
            iCode = c & 0x07;
        } else {
            return false;
        }
        if (i + iLen > s.size())
            return false;
        for (std::size_t k = 1; k < iLen; ++k) {
            const auto ck = static_cast<unsigned char>(s[i + k]);
            if ((ck & 0xC0) != 0x80)
                return false;
            iCode = (iCode << 6) | (ck & 0x3F);
        }
        constexpr std::uint32_t aMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (iCode < aMinimum[iLen] || (iCode >= 0xD800 && iCode <= 0xDFFF) || iCode > 0x10FFFF)
            return false;
        i += iLen;
    }
    return true;
}

bool Within(std::string_view sPart, std::string_view s) {
    return sPart.empty() ||
           (sPart.data() >= s.data() && sPart.data() + sPart.size() <= s.data() + s.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    const std::string_view s(reinterpret_cast<const char*>(pData), iSize);

    // The characters tile the text: their lengths add up to its size.
    std::size_t iBytes = 0;
    std::int32_t iChars = 0;
    while (iBytes < s.size()) {
        const std::size_t iLen = UTF8CharBytes(s, iBytes);
        FUZZ_CHECK(iLen == ReferenceCharBytes(s, iBytes));
        iBytes += iLen;
        ++iChars;
    }
    FUZZ_CHECK(iBytes == s.size());
    FUZZ_CHECK(UTF8Length(s) == iChars);

    // Trimming never grows a text, keeps a part of it, and is idempotent.
    const std::string_view sTrimmed = UTF8Trim(s);
    FUZZ_CHECK(sTrimmed.size() <= s.size());
    FUZZ_CHECK(Within(sTrimmed, s));
    FUZZ_CHECK(UTF8Trim(sTrimmed) == sTrimmed);

    // Copies and right parts cut at character boundaries and put the text back together.
    const std::int32_t iCut = iSize == 0 ? 0 : pData[0] % (iChars + 2);
    const std::string_view sHead = UTF8Copy(s, 1, iCut);
    const std::string_view sTail = UTF8Copy(s, iCut + 1, iChars + 1);
    FUZZ_CHECK(Within(sHead, s) && Within(sTail, s));
    FUZZ_CHECK(sHead.size() + sTail.size() == s.size());
    FUZZ_CHECK(s.starts_with(sHead) && s.ends_with(sTail));
    FUZZ_CHECK(UTF8Length(sHead) == std::min(iCut, iChars));
    FUZZ_CHECK(UTF8Copy(s, 1, iChars) == s);
    const std::string_view sRight = UTF8Right(s, iCut);
    if (iCut == 0 || iCut > iChars)
        FUZZ_CHECK(sRight.empty());
    else
        FUZZ_CHECK(sRight == UTF8Copy(s, iChars - iCut + 1, iCut));
    FUZZ_CHECK(s.ends_with(sRight));
    // Right parts are found from the back: they agree with the characters
    // counted from the front for every count up to a few past the length.
    for (std::int32_t iCount = 1; iCount <= std::min(iChars + 1, 40); ++iCount) {
        const std::string_view sBack = UTF8Right(s, iCount);
        if (iCount > iChars)
            FUZZ_CHECK(sBack.empty());
        else
            FUZZ_CHECK(sBack == UTF8Copy(s, iChars - iCount + 1, iCount));
    }

    FUZZ_CHECK(UTF8Valid(s) == ReferenceValid(s));
    return 0;
}
