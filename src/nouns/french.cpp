#include "french.h"

namespace {

// Whether the space at s[i] is one that French typography does not break.
bool IsNoBreakSpace(std::string_view s, std::size_t i) {
    const std::string_view sAfter = s.substr(i + 1);
    if (!sAfter.empty() && std::string_view(":;!?").find(sAfter[0]) != std::string_view::npos)
        return true;
    return sAfter.starts_with("»") || s.substr(0, i).ends_with("«");
}

} // namespace

std::string FrenchSpaces(std::string_view s) {
    std::string sOut;
    sOut.reserve(s.size() + s.size() / 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && IsNoBreakSpace(s, i))
            sOut += "\u00A0";
        else
            sOut += s[i];
    }
    return sOut;
}

std::string Counted(std::int64_t iCount, std::string_view sOne, std::string_view sMany) {
    return std::to_string(iCount) + " " + std::string(Agreed(iCount, sOne, sMany));
}
