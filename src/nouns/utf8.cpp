#include "utf8.h"

#include "utf8trim.h"

namespace {

// Start of the character that ends at iEnd, where a character ends (iEnd > 0).
// Characters are decided from the front, yet a look back of three bytes tells
// them: a byte that is not a continuation byte always starts a character (only
// continuation bytes are ever taken into a sequence), and a continuation byte
// belongs to the nearest lead byte before it when that lead's sequence ends
// exactly here; a longer one would run past iEnd, which starts a character.
// Otherwise the continuation byte stands alone.
std::size_t CharStartBefore(std::string_view s, std::size_t iEnd) {
    const std::size_t iLast = iEnd - 1;
    if (!UTF8IsContinuation(static_cast<unsigned char>(s[iLast])))
        return iLast;
    for (std::size_t k = 1; k <= 3 && k <= iLast; ++k) {
        const auto c = static_cast<unsigned char>(s[iLast - k]);
        if (!UTF8IsContinuation(c))
            return UTF8SequenceLength(c) == k + 1 ? iLast - k : iLast;
    }
    return iLast;
}

} // namespace

std::int32_t UTF8Length(std::string_view s) {
    std::int32_t iCount = 0;
    for (std::size_t i = 0; i < s.size(); i += UTF8CharBytes(s, i))
        ++iCount;
    return iCount;
}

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
    // From the back, one character at a time: the ending of a long noun costs
    // no more than that of a short one.
    std::size_t iStart = s.size();
    for (std::int32_t k = 0; k < iCount; ++k) {
        if (iStart == 0)
            return {}; // fewer characters than iCount
        iStart = CharStartBefore(s, iStart);
    }
    return s.substr(iStart);
}

std::string_view UTF8Trim(std::string_view s) {
    // One pass from the front: what stays runs from the first character that
    // is not trimmed to the end of the last one. Trimming from the end on its
    // own would meet the same characters, since they are decided from the front.
    std::size_t iFirst = std::string_view::npos;
    std::size_t iEnd = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        if (!IsTrimmedCharacter(reinterpret_cast<const unsigned char*>(s.data() + i), iLen)) {
            if (iFirst == std::string_view::npos)
                iFirst = i;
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
            const bool bOverlong = (c0 == 0xC0 || c0 == 0xC1) || (c0 == 0xE0 && c1 < 0xA0) ||
                                   (c0 == 0xF0 && c1 < 0x90);
            const bool bSurrogate = c0 == 0xED && c1 >= 0xA0;
            const bool bTooLarge = c0 > 0xF4 || (c0 == 0xF4 && c1 >= 0x90);
            if (bOverlong || bSurrogate || bTooLarge)
                return false;
        }
        i += iLen;
    }
    return true;
}
