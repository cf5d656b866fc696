#include "lookalike.h"

#include "utf8.h"

const TLookalike* FindLookalike(std::string_view sChar) {
    for (const TLookalike& lookalike : aLookalikes)
        if (lookalike.From == sChar)
            return &lookalike;
    return nullptr;
}

namespace {

// Calls onChar(character, its look-alike or nullptr) for every character of s.
template <class F> void ForEachChar(std::string_view s, F&& onChar) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        // Every look-alike is beyond ASCII: a line of ASCII costs a test a byte.
        onChar(sChar, iLen > 1 ? FindLookalike(sChar) : nullptr);
        i += iLen;
    }
}

} // namespace

std::int32_t CountLookalikes(std::string_view sText) {
    std::int32_t iCount = 0;
    ForEachChar(sText,
                [&](std::string_view, const TLookalike* pFound) { iCount += pFound != nullptr; });
    return iCount;
}

std::string ReplaceLookalikes(std::string_view sText) {
    std::string s;
    s.reserve(sText.size());
    ForEachChar(sText, [&](std::string_view sChar, const TLookalike* pFound) {
        s.append(pFound ? pFound->Typed : sChar);
    });
    return s;
}
