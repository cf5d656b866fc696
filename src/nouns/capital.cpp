#include "capital.h"

bool StartsWithCapital(std::string_view s) {
    if (s.empty())
        return false;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c >= 'A' && c <= 'Z')
        return true;
    if (s.size() < 2)
        return false;
    const auto c2 = static_cast<unsigned char>(s[1]);
    return (c == 0xC3 && c2 >= 0x80 && c2 <= 0x9E && c2 != 0x97) || (c == 0xC5 && c2 == 0x92);
}

std::string LowerFirst(std::string_view s) {
    std::string sLower(s);
    if (!StartsWithCapital(s))
        return sLower;
    if (sLower[0] >= 'A' && sLower[0] <= 'Z')
        sLower[0] = static_cast<char>(sLower[0] - 'A' + 'a');
    else if (sLower[0] == '\xC3')
        sLower[1] = static_cast<char>(sLower[1] + 0x20); // À (C3 80) to à (C3 A0)
    else
        sLower[1] = '\x93'; // Œ (C5 92) to œ (C5 93)
    return sLower;
}
