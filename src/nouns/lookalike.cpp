#include "lookalike.h"

namespace {

// The look-alike that starts at byte iByte of s, or nullptr. Every one of
// them is beyond ASCII, so a line of ASCII costs one test a byte.
const TLookalike* LookalikeAt(std::string_view s, std::size_t iByte) {
    if (static_cast<unsigned char>(s[iByte]) < 0x80)
        return nullptr;
    for (const TLookalike& lookalike : aLookalikes)
        if (s.substr(iByte, lookalike.From.size()) == lookalike.From)
            return &lookalike;
    return nullptr;
}

} // namespace

std::int32_t CountLookalikes(std::string_view sText) {
    std::int32_t iCount = 0;
    for (std::size_t i = 0; i < sText.size(); ++i)
        if (const TLookalike* pFound = LookalikeAt(sText, i)) {
            ++iCount;
            i += pFound->From.size() - 1;
        }
    return iCount;
}

std::string ReplaceLookalikes(std::string_view sText) {
    std::string s;
    s.reserve(sText.size());
    for (std::size_t i = 0; i < sText.size(); ++i) {
        if (const TLookalike* pFound = LookalikeAt(sText, i)) {
            s.append(pFound->To);
            i += pFound->From.size() - 1;
        } else {
            s += sText[i];
        }
    }
    return s;
}
