/*
 * Walks a UTF-8 text byte by byte and records where the space beside a French sign is an ordinary
 * blank or, on request, absent. Both public functions run the same scan and differ only in the
 * flag that adds the absent spaces. Offsets are those of the sign itself, not of the blank beside
 * it.
 */
#include "frenchtypography.h"

namespace {

constexpr std::string_view sNoBreak = "\u00A0";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A letter of a word, ASCII or any byte of a multi-byte UTF-8 sequence: what
// may stand just before a sign that wants its space.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           (u >= 0x80 && !sNoBreak.ends_with(c));
}

bool IsPlaceholderByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '{' ||
           c == '%' || c == '.' || c == '-';
}

// Whether the sign at s[i] is one before which French puts a no-break space.
bool WantsSpaceBefore(std::string_view s, std::size_t i) {
    const char c = s[i];
    const char cNext = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (c) {
    case ':':
        // In "a::b" the next byte rules out the first colon and the previous byte the second.
        return cNext != '/' && cNext != ':' && (i == 0 || s[i - 1] != ':');
    case '!':
        return cNext != '=';
    case ';':
    case '?':
        return true;
    case '%':
        // Of "%%" only the first sign can be a fault. At the end of the text cNext is '\0', so the
        // % of "50%" counts as a percent sign.
        return !IsPlaceholderByte(cNext) && (i == 0 || s[i - 1] != '%');
    default:
        // Faults comes here only with the byte 0xC2, which also starts the no-break space, so the
        // whole sign is compared.
        return s.substr(i).starts_with("»");
    }
}

std::string SignName(std::string_view s, std::size_t i) {
    return s.substr(i).starts_with("»") ? "»" : std::string(1, s[i]);
}

// The faults, or only those of ordinary spaces.
std::vector<TTypographyFault> Faults(std::string_view s, bool bMissingToo) {
    std::vector<TTypographyFault> aFaults;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i).starts_with("«")) {
            const std::size_t iAfter = i + std::string_view("«").size();
            if (iAfter < s.size() && IsBlank(s[iAfter]))
                aFaults.push_back({i, "ordinary space after «"});
            else if (bMissingToo && iAfter < s.size() && !s.substr(iAfter).starts_with(sNoBreak))
                aFaults.push_back({i, "no space after «"});
            continue;
        }
        if (std::string_view(":;!?%\xC2").find(s[i]) == std::string_view::npos ||
            !WantsSpaceBefore(s, i))
            continue;
        const std::string sSign = SignName(s, i);
        // A sign at offset 0 has nothing before it and passes. "Quoi ?" with an ordinary space is
        // a fault at 5, "Quoi?" one at 4 if bMissingToo; in "?!" the ! follows no word byte and
        // passes.
        if (i > 0 && IsBlank(s[i - 1])) {
            aFaults.push_back({i, "ordinary space before " + sSign});
        } else if (bMissingToo && i > 0 && IsWordByte(s[i - 1])) {
            aFaults.push_back({i, "no space before " + sSign});
        }
    }
    return aFaults;
}

} // namespace

std::vector<TTypographyFault> TypographyFaults(std::string_view sText) {
    return Faults(sText, true);
}

std::vector<TTypographyFault> OrdinarySpaceFaults(std::string_view sText) {
    return Faults(sText, false);
}
