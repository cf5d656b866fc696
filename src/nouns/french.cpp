#include "french.h"

namespace {

// Whether the space at s[i] is one that French typography does not break.
bool IsNoBreakSpace(std::string_view s, std::size_t i) {
    const std::string_view sAfter = s.substr(i + 1);
    if (!sAfter.empty() && std::string_view(":;!?").find(sAfter[0]) != std::string_view::npos)
        return true;
    // The guillemets take two bytes each in UTF-8, so they are compared as strings, unlike the
    // single-byte marks above.
    return sAfter.starts_with("»") || s.substr(0, i).ends_with("«");
}

} // namespace

std::string FrenchSpaces(std::string_view s) {
    std::string sOut;
    // Each replaced space grows from one byte to two; the extra eighth leaves room for that.
    sOut.reserve(s.size() + s.size() / 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && IsNoBreakSpace(s, i))
            sOut += "\u00A0";
        else
            sOut += s[i];
    }
    return sOut;
}

std::string FrenchNumber(std::int64_t iNumber) {
    // The digits of the magnitude, from the units up; unsigned, so that the
    // lowest number has one too.
    auto iLeft =
        iNumber < 0 ? 0 - static_cast<std::uint64_t>(iNumber) : static_cast<std::uint64_t>(iNumber);
    std::string sReversed;
    for (int iDigits = 0; iDigits == 0 || iLeft > 0; ++iDigits, iLeft /= 10) {
        if (iDigits > 0 && iDigits % 3 == 0)
            sReversed += "\xA0\xC2"; // U+00A0, its bytes reversed
        sReversed += char('0' + iLeft % 10);
    }
    if (iNumber < 0)
        sReversed += '-';
    return {sReversed.rbegin(), sReversed.rend()};
}

std::string Counted(std::int64_t iCount, std::string_view sOne, std::string_view sMany) {
    return FrenchNumber(iCount) + " " + std::string(Agreed(iCount, sOne, sMany));
}
