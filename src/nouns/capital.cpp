/*
 * Maps a French capital to its lower case by looking at UTF-8 bytes, with no locale involved. The
 * other two functions cut off the first character and ask that one mapping, so an empty answer
 * means "not a capital" throughout.
 */
#include "capital.h"

#include "utf8.h"

#include <array>

namespace {

// The first character of s.
std::string_view FirstChar(std::string_view s) {
    return s.empty() ? s : s.substr(0, UTF8CharBytes(s, 0));
}

} // namespace

// The view returned points into string literals, so it stays valid after the text behind sChar is
// gone.
std::string_view LowerOfCapital(std::string_view sChar) {
    static constexpr std::string_view sAsciiLower = "abcdefghijklmnopqrstuvwxyz";
    if (sChar.size() == 1 && sChar[0] >= 'A' && sChar[0] <= 'Z')
        return sAsciiLower.substr(std::size_t(sChar[0] - 'A'), 1);
    // These two are encoded with the lead byte C5, so the C3 table below cannot hold them.
    if (sChar == "\u0152")
        return "\u0153"; // Œ, œ
    if (sChar == "\u0178")
        return "\u00FF"; // Ÿ, ÿ
    // Indexed by the second byte less 0x80: É is C3 89, so index 9, "é".
    static constexpr std::array<std::string_view, 31> aLatin1 = {
        "à", "á", "â", "ã", "ä", "å", "æ", "ç", "è", "é", "ê", "ë", "ì", "í", "î", "ï",
        "ð", "ñ", "ò", "ó", "ô", "õ", "ö", "",  "ø", "ù", "ú", "û", "ü", "ý", "þ"};
    if (sChar.size() == 2 && static_cast<unsigned char>(sChar[0]) == 0xC3) {
        const auto c1 = static_cast<unsigned char>(sChar[1]);
        if (c1 >= 0x80 && c1 <= 0x9E)
            return aLatin1[c1 - 0x80]; // À (C3 80) to Þ (C3 9E), × (C3 97) none
    }
    return {};
}

bool StartsWithCapital(std::string_view s) {
    return !LowerOfCapital(FirstChar(s)).empty();
}

std::string LowerFirst(std::string_view s) {
    const std::string_view sFirst = FirstChar(s);
    const std::string_view sLower = LowerOfCapital(sFirst);
    if (sLower.empty())
        return std::string(s);
    // The cut uses the size of the capital, not of its lower case, as the two need not have the
    // same number of bytes.
    return std::string(sLower) + std::string(s.substr(sFirst.size()));
}
