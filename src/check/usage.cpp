#include "usage.h"

#include "checkplurals.h"
#include "french.h"
#include "kindcodes.h"
#include "utf8.h"

#include <vector>

namespace {

constexpr std::size_t iColumns = 80;
// Stands for a space that no line breaks at, while the words are laid out.
constexpr char cKeptSpace = '\x1F';

std::string Kept(std::string s) {
    for (char& c : s)
        if (c == ' ')
            c = cKeptSpace;
    return s;
}

// The words of s on lines of iColumns characters at most, each behind sIndent.
std::string Wrapped(std::string_view s, std::string_view sIndent) {
    std::string sOut, sLine;
    const auto endLine = [&] {
        for (char& c : sLine)
            if (c == cKeptSpace)
                c = ' ';
        sOut.append(sIndent).append(sLine).append("\n");
        sLine.clear();
    };
    while (!s.empty()) {
        const std::size_t iEnd = s.find(' ');
        const std::string_view sWord = s.substr(0, iEnd);
        s.remove_prefix(iEnd == std::string_view::npos ? s.size() : iEnd + 1);
        const std::size_t iWidth =
            UTF8Length(sIndent) + UTF8Length(sLine) + (sLine.empty() ? 0 : 1) + UTF8Length(sWord);
        if (!sLine.empty() && iWidth > iColumns)
            endLine();
        if (!sLine.empty())
            sLine += ' ';
        sLine.append(sWord);
    }
    if (!sLine.empty())
        endLine();
    return sOut;
}

// "Les règles : « règle générale : + s », ... ; les codes i et l y ajoutent
// « , et + s »." in words that break only between two names.
std::string RulesSentence() {
    std::string s = "Les règles" + Kept("\u00A0:");
    const std::vector<TRuleName> aNames = PluralRuleNames();
    for (std::size_t i = 0; i < aNames.size(); ++i) {
        s += ' ' + Kept(Quoted(aNames[i].Text));
        if (!aNames[i].After.empty())
            s += ' ' + Kept(aNames[i].After);
        s += i + 1 < aNames.size() ? "," : Kept("\u00A0;");
    }
    std::string sLike;
    for (const TKindCode& code : aKindCodes)
        if (code.Like)
            sLike += (sLike.empty() ? "" : " et ") + std::string(1, code.Code);
    return s + " les codes " + sLike + " y ajoutent " + Kept(Quoted(AlsoWithSName())) + ".";
}

void Replace(std::string& s, std::string_view sMark, std::string_view sBy) {
    if (const std::size_t i = s.find(sMark); i != std::string::npos)
        s.replace(i, sMark.size(), sBy);
}

} // namespace

std::string WithLibraryNames(std::string_view sText) {
    std::string s(sText);
    Replace(s, "{codes}", KindCodesText());
    constexpr std::string_view sRules = "{rules}\n";
    if (const std::size_t i = s.find(sRules); i != std::string::npos) {
        const std::size_t iLine = s.rfind('\n', i) + 1; // npos + 1 is 0
        const std::string sIndent = s.substr(iLine, i - iLine);
        s.replace(iLine, i + sRules.size() - iLine, Wrapped(RulesSentence(), sIndent));
    }
    return s;
}
