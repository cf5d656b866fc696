/*
 * Pulls the readable texts out of C++ sources, XML forms, .desktop entries and AppStream files,
 * each with the line where it starts. These are light scanners, not parsers: they search for the
 * marks that open and close a text and decode what lies between. The C++ side passes one index by
 * reference through its helpers, each leaving it just after what it consumed, so a quote inside a
 * comment or a character literal is never taken for the start of a string. The two XML readers
 * share the entity decoding and mark their texts as following the file's own lines.
 */
#include "sourcetexts.h"

#include <algorithm>

namespace {

// Counts the line ends before s[i], so an index on a line end still belongs to the line it closes.
std::int32_t LineAt(std::string_view s, std::size_t i) {
    return 1 + std::int32_t(std::count(s.begin(), s.begin() + std::ptrdiff_t(i), '\n'));
}

// Code points below 0x80, 0x800 and 0x10000 take one, two and three bytes, the rest four. For 0xE9
// the two-byte branch gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUTF8(std::string& s, std::uint32_t iCode) {
    if (iCode < 0x80) {
        s += char(iCode);
    } else if (iCode < 0x800) {
        s += char(0xC0 | (iCode >> 6));
        s += char(0x80 | (iCode & 0x3F));
    } else if (iCode < 0x10000) {
        s += char(0xE0 | (iCode >> 12));
        s += char(0x80 | ((iCode >> 6) & 0x3F));
        s += char(0x80 | (iCode & 0x3F));
    } else {
        s += char(0xF0 | (iCode >> 18));
        s += char(0x80 | ((iCode >> 12) & 0x3F));
        s += char(0x80 | ((iCode >> 6) & 0x3F));
        s += char(0x80 | (iCode & 0x3F));
    }
}

bool IsIdentifierByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The body of an ordinary literal from s[i], just after its opening quote, up
// to its closing one; i is left after it.
std::string EscapedBody(std::string_view s, std::size_t& i, char cQuote) {
    std::string sBody;
    while (i < s.size() && s[i] != cQuote && s[i] != '\n') {
        // A backslash is consumed together with the character after it, so an escaped quote does
        // not end the body.
        if (s[i] != '\\' || i + 1 >= s.size()) {
            sBody += s[i++];
            continue;
        }
        const char c = s[i + 1];
        i += 2;
        if (c == 'u' || c == 'U') {
            const std::size_t iDigits = c == 'u' ? 4 : 8;
            AppendUTF8(sBody,
                       std::uint32_t(std::stoul(std::string(s.substr(i, iDigits)), nullptr, 16)));
            i += iDigits;
        } else if (c == 'x') {
            std::size_t iEnd = i;
            while (iEnd < s.size() && std::isxdigit(static_cast<unsigned char>(s[iEnd])))
                ++iEnd;
            sBody += char(std::stoul(std::string(s.substr(i, iEnd - i)), nullptr, 16));
            i = iEnd;
        } else {
            switch (c) {
            case 'n':
                sBody += '\n';
                break;
            case 'r':
                sBody += '\r';
                break;
            case 't':
                sBody += '\t';
                break;
            case '0':
                sBody += '\0';
                break;
            default:
                sBody += c;
                break;
            }
        }
    }
    ++i;
    return sBody;
}

// After a comment or blank at s[i], where the next token starts.
std::size_t SkipBlankAndComments(std::string_view s, std::size_t i) {
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r') {
            ++i;
        } else if (s.substr(i).starts_with("//")) {
            i = std::min(s.find('\n', i), s.size());
        } else if (s.substr(i).starts_with("/*")) {
            const std::size_t iEnd = s.find("*/", i + 2);
            i = iEnd == std::string_view::npos ? s.size() : iEnd + 2;
        } else {
            break;
        }
    }
    return i;
}

// Whether a string literal starts at s[i], its prefix included; if so, the
// length of the prefix and whether it is raw.
bool LiteralStarts(std::string_view s, std::size_t i, std::size_t& iPrefix, bool& bRaw) {
    // Keeps the last letter of a longer name, such as the R of "FOR", from being read as a prefix.
    if (i > 0 && IsIdentifierByte(s[i - 1]))
        return false;
    // The quote must follow the prefix at once, so at most one entry can match at a given i and
    // their order does not matter. The empty entry stands for a plain literal. When nothing
    // matches, iPrefix and bRaw keep their old values.
    for (const std::string_view sPrefix : {"u8R", "uR", "UR", "LR", "R", "u8", "u", "U", "L", ""}) {
        if (s.substr(i).starts_with(sPrefix) && i + sPrefix.size() < s.size() &&
            s[i + sPrefix.size()] == '"') {
            iPrefix = sPrefix.size();
            bRaw = sPrefix.ends_with('R');
            return true;
        }
    }
    return false;
}

// The literal starting at s[i]; i is left after it.
std::string Literal(std::string_view s, std::size_t& i) {
    std::size_t iPrefix = 0;
    bool bRaw = false;
    // Called for the prefix alone, its result unused: the caller must already know that a literal
    // starts at i.
    LiteralStarts(s, i, iPrefix, bRaw);
    i += iPrefix + 1;
    if (!bRaw)
        return EscapedBody(s, i, '"');
    // What stands between the quote and the parenthesis is the delimiter, which the closing mark
    // must repeat. R"x(a"b)x" is closed by )x" and yields a"b, the inner quote and any backslash
    // kept as they are.
    const std::size_t iOpen = s.find('(', i);
    const std::string sClose = ")" + std::string(s.substr(i, iOpen - i)) + "\"";
    const std::size_t iClose = std::min(s.find(sClose, iOpen), s.size());
    std::string sBody(s.substr(iOpen + 1, iClose - iOpen - 1));
    i = std::min(iClose + sClose.size(), s.size());
    return sBody;
}

// One pass, whose output is not read again: "&amp;lt;" becomes "&lt;" and not "<". The "#x" test
// must come before the "#" test, which hexadecimal references would match too; "&#xE9;" and
// "&#233;" both give é.
std::string XmlDecoded(std::string_view s) {
    std::string sOut;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            sOut += s[i];
            continue;
        }
        const std::size_t iEnd = s.find(';', i);
        const std::string_view sName = s.substr(i + 1, iEnd - i - 1);
        if (sName == "amp")
            sOut += '&';
        else if (sName == "lt")
            sOut += '<';
        else if (sName == "gt")
            sOut += '>';
        else if (sName == "quot")
            sOut += '"';
        else if (sName == "apos")
            sOut += '\'';
        else if (sName.starts_with("#x"))
            AppendUTF8(sOut, std::uint32_t(std::stoul(std::string(sName.substr(2)), nullptr, 16)));
        else if (sName.starts_with("#"))
            AppendUTF8(sOut, std::uint32_t(std::stoul(std::string(sName.substr(1)))));
        // Leaves i on the semicolon, which the loop's own increment then steps over.
        i = iEnd;
    }
    return sOut;
}

// The contents of every element that starts with sOpenStart and ends its
// opening tag with >, up to sClose.
std::vector<TSourceText> ElementTexts(std::string_view sXml, std::string_view sOpenStart,
                                      std::string_view sClose) {
    std::vector<TSourceText> aTexts;
    for (std::size_t i = sXml.find(sOpenStart); i != std::string_view::npos;
         i = sXml.find(sOpenStart, i + 1)) {
        // With no > left, npos + 1 wraps to 0, which the next test catches. A / just before the >
        // marks an empty element, which has no content or closing tag to look for.
        const std::size_t iBody = sXml.find('>', i) + 1;
        if (iBody == 0 || sXml[iBody - 2] == '/')
            continue;
        const std::size_t iEnd = std::min(sXml.find(sClose, iBody), sXml.size());
        aTexts.push_back({LineAt(sXml, iBody), XmlDecoded(sXml.substr(iBody, iEnd - iBody)), true});
    }
    return aTexts;
}

} // namespace

// Every string literal is returned, the file names of quoted #include lines among them; choosing
// is left to the caller.
std::vector<TSourceText> CppTexts(std::string_view s) {
    std::vector<TSourceText> aTexts;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t iNext = SkipBlankAndComments(s, i);
        if (iNext != i) {
            i = iNext;
            continue;
        }
        std::size_t iPrefix = 0;
        bool bRaw = false;
        if (LiteralStarts(s, i, iPrefix, bRaw)) {
            // The braces matter: their initializers run from left to right, so LineAt reads i
            // before Literal moves it.
            TSourceText text{LineAt(s, i), Literal(s, i)};
            // "a" "b" is one text.
            for (std::size_t j = SkipBlankAndComments(s, i); LiteralStarts(s, j, iPrefix, bRaw);
                 j = SkipBlankAndComments(s, i)) {
                // i moves on only once another literal is found; otherwise it stays right after
                // the last one and the main loop skips the blanks itself.
                i = j;
                text.Text += Literal(s, i);
            }
            aTexts.push_back(std::move(text));
        } else if (s[i] == '\'') {
            ++i;
            // The body is dropped; reading it only carries i past the closing quote, so that '"'
            // opens no string.
            EscapedBody(s, i, '\'');
        } else if (s[i] >= '0' && s[i] <= '9' && (i == 0 || !IsIdentifierByte(s[i - 1]))) {
            // A number, whose digit separators are not character literals.
            while (i < s.size() && (IsIdentifierByte(s[i]) || s[i] == '.' || s[i] == '\''))
                ++i;
        } else {
            ++i;
        }
    }
    return aTexts;
}

// The opening mark has no > so that elements with attributes match as well.
std::vector<TSourceText> FormTexts(std::string_view sForm) {
    return ElementTexts(sForm, "<string", "</string>");
}

std::vector<TSourceText> DesktopEntryFrenchTexts(std::string_view sEntry) {
    std::vector<TSourceText> aTexts;
    std::int32_t iLine = 0;
    for (std::size_t i = 0; i < sEntry.size();) {
        const std::size_t iEnd = std::min(sEntry.find('\n', i), sEntry.size());
        const std::string_view sLine = sEntry.substr(i, iEnd - i);
        ++iLine;
        const std::size_t iEquals = sLine.find("[fr]=");
        if (iEquals != std::string_view::npos && sLine.starts_with("Keywords")) {
            // A list, each keyword ended by ;
            std::string_view sList = sLine.substr(iEquals + 5);
            // "Keywords[fr]=mot;nom;" gives "mot" and "nom", both on the same line number.
            for (std::size_t iSemicolon; (iSemicolon = sList.find(';')) != std::string_view::npos;
                 sList.remove_prefix(iSemicolon + 1))
                aTexts.push_back({iLine, std::string(sList.substr(0, iSemicolon))});
            // The last keyword counts even without its semicolon.
            if (!sList.empty())
                aTexts.push_back({iLine, std::string(sList)});
        } else if (iEquals != std::string_view::npos) {
            aTexts.push_back({iLine, std::string(sLine.substr(iEquals + 5))});
        }
        // On a last line without a line end this goes one past the size, which ends the loop.
        i = iEnd + 1;
    }
    return aTexts;
}

std::vector<TSourceText> MetainfoFrenchTexts(std::string_view sXml) {
    std::vector<TSourceText> aTexts;
    for (std::size_t i = sXml.find("xml:lang=\"fr\""); i != std::string_view::npos;
         i = sXml.find("xml:lang=\"fr\"", i + 1)) {
        // The attribute is found first, so the element's name is read by going back to the < of
        // its tag: for <p xml:lang="fr"> the closing mark sought is "</p". Tags nested in the body
        // stay in the text, since XmlDecoded only touches references.
        const std::size_t iOpen = sXml.rfind('<', i);
        const std::size_t iNameEnd = sXml.find_first_of(" >", iOpen);
        const std::string sClose = "</" + std::string(sXml.substr(iOpen + 1, iNameEnd - iOpen - 1));
        const std::size_t iBody = sXml.find('>', i) + 1;
        const std::size_t iEnd = std::min(sXml.find(sClose, iBody), sXml.size());
        aTexts.push_back({LineAt(sXml, iBody), XmlDecoded(sXml.substr(iBody, iEnd - iBody)), true});
    }
    return aTexts;
}
