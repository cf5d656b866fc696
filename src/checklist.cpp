/*
 * Goes through the bytes of a noun list and gathers French messages, each headed by the file name
 * and a line number. CheckNounList() has ScanNounLines() hand it the lines, and passes each
 * through ParseNounLine(), KindHasRule() and GetPlural() in that order, since each step relies on
 * the one before. The helpers above it only word the messages, escaping what cannot be printed.
 * The counts and problems collect in one TListReport, which ReportSummary() then turns into the
 * closing line.
 */
#include "checklist.h"

#include "nouns.h"

#include <cstdio>
#include <map>

namespace {

// The byte order mark U+FEFF as UTF-8 writes it, three bytes.
constexpr std::string_view sBom = "\xEF\xBB\xBF";

// s as it can be printed: the bytes that are not well-formed UTF-8 as \xHH.
std::string Shown(std::string_view s) {
    std::string sOut;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        // Control characters are escaped too: a tab comes out as \x09. The cast matters where char
        // is signed, since the first byte of "é", 0xC3, would be negative there and fall below
        // 0x20.
        if (UTF8Valid(sChar) && static_cast<unsigned char>(sChar[0]) >= 0x20) {
            sOut.append(sChar);
        } else {
            for (unsigned char c : sChar) {
                // Four characters and the final zero, so five of the eight bytes are used. Taking
                // c as unsigned char keeps 0xC3 from being printed as FFFFFFC3.
                char aHex[8];
                std::snprintf(aHex, sizeof aHex, "\\x%02X", c);
                sOut += aHex;
            }
        }
        i += iLen;
    }
    return sOut;
}

std::string Quoted(std::string_view s) {
    return "« " + Shown(s) + " »";
}

bool HasTab(std::string_view s) {
    return s.find('\t') != std::string_view::npos;
}

constexpr std::string_view sTabHint =
    " (une tabulation compte pour un seul caractère : complétez le nom avec des espaces)";

// For a line that ParseNounLine() accepted but whose code has no rule. Positions count characters
// from 1, not bytes, so accents in the noun do not shift the code. A space or a tab is named in
// words because it could not be seen between quotation marks.
std::string UnknownKindMessage(std::string_view sLine) {
    const std::string_view sChar = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    std::string s;
    if (sChar == " " || sChar == "\t")
        s = std::string("pas de code de règle au caractère 31, qui est ") +
            (sChar == " " ? "une espace" : "une tabulation");
    else
        s = "code de règle " + Quoted(sChar) + " inconnu (codes : - N I i R L l)";
    // Only a tab inside the noun field gets the hint: it fills one position there but looks wider
    // in an editor, so the code seems to stand further right than it does.
    if (HasTab(UTF8Copy(sLine, 1, iNounFieldChars)))
        s += sTabHint;
    return s;
}

// For a noun whose code has a rule that gave no plural; the code alone selects the explanation,
// and a code without one of its own gets just the first part.
std::string NoPluralMessage(const TNoun& noun) {
    const std::string sHead =
        Quoted(noun.Singular) + " : aucun pluriel avec le code " + std::string(1, noun.Kind);
    switch (noun.Kind) {
    case 'I':
    case 'i':
        return sHead + " : ce nom n'est pas dans la table des pluriels irréguliers"
                       " (écrivez-le comme elle, précision entre parenthèses comprise)";
    case 'R':
        return sHead + " : le nom ne finit ni par -s, -x, -z ni par -eau";
    case 'L':
    case 'l':
        return sHead + " : le nom ne finit ni par -au, -eu, -ou, -al ni par -ail";
    default:
        return sHead;
    }
}

// "1 problème", "2 problèmes"; French takes the singular for 0 and 1.
std::string Counted(std::int32_t iCount, const std::string& sOne, const std::string& sMany) {
    return std::to_string(iCount) + " " + (iCount > 1 ? sMany : sOne);
}

} // namespace

TListReport CheckNounList(std::string_view sData, const std::string& sFileName) {
    TListReport report;
    const auto problem = [&](std::int32_t iLine, const std::string& sMessage) {
        report.aProblems.push_back(sFileName + ":" + std::to_string(iLine) + ": " + sMessage);
    };
    // Reported without being removed: the scan below still meets the mark in the first line.
    if (sData.substr(0, sBom.size()) == sBom)
        problem(1, "le fichier commence par une marque d'ordre des octets (BOM), que le programme"
                   " lit comme un caractère de la première ligne : enregistrez-le en UTF-8"
                   " sans BOM");

    std::map<std::string, std::int32_t> aFirstLines;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        if (!ParseNounLine(sLine, noun)) {
            problem(iLine, std::string("moins de 31 caractères, pas de code de règle") +
                               (HasTab(sLine) ? std::string(sTabHint) : std::string()));
            // Leaves this line only; the scan goes on, and the line is not counted as a noun.
            return;
        }
        // Counted before the checks, so a noun with an empty name or an unknown code is in the
        // totals as well.
        ++report.iNouns;
        if (noun.Kind != '-')
            ++report.iNonRegular;

        if (!UTF8Valid(UTF8Copy(sLine, 1, iNounFieldChars)))
            problem(iLine, Quoted(noun.Singular) +
                               " : le nom n'est pas en UTF-8 valide (fichier enregistré dans un"
                               " autre codage ?)");
        // Stops here after the code has been looked at; otherwise a second empty name would also
        // be reported as a repetition of the first.
        if (noun.Singular.empty()) {
            problem(iLine, "nom vide");
            if (!KindHasRule(noun.Kind))
                problem(iLine, UnknownKindMessage(sLine));
            return;
        }
        if (!KindHasRule(noun.Kind)) {
            problem(iLine, UnknownKindMessage(sLine));
        } else {
            std::string sPlural, sPlural2;
            GetPlural(noun, sPlural, sPlural2);
            // An empty first plural is how GetPlural() is seen to have failed.
            if (sPlural.empty())
                problem(iLine, NoPluralMessage(noun));
        }
        const auto [it, bFirst] = aFirstLines.emplace(noun.Singular, iLine);
        if (!bFirst)
            problem(iLine, Quoted(noun.Singular) + " figure déjà à la ligne " +
                               std::to_string(it->second));
    });
    return report;
}

// Gives for example "noms.txt : 12 noms lus, 1 non régulier, 0 problème".
std::string ReportSummary(const TListReport& report, const std::string& sFileName) {
    const auto iProblems = static_cast<std::int32_t>(report.aProblems.size());
    return sFileName + " : " + Counted(report.iNouns, "nom lu", "noms lus") + ", " +
           Counted(report.iNonRegular, "non régulier", "non réguliers") + ", " +
           Counted(iProblems, "problème", "problèmes");
}
