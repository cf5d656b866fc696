#include "checklist.h"

#include "checkplurals.h"
#include "nouns.h"

#include <map>

namespace {

constexpr std::string_view sBom = "\xEF\xBB\xBF";

std::string Quoted(std::string_view s) {
    return "« " + Shown(s) + " »";
}

bool HasTab(std::string_view s) {
    return s.find('\t') != std::string_view::npos;
}

constexpr std::string_view sTabHint =
    " (une tabulation compte pour un seul caractère : complétez le nom avec des espaces)";

std::string UnknownKindMessage(std::string_view sLine) {
    const std::string_view sChar = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    std::string s;
    if (sChar == " " || sChar == "\t")
        s = std::string("pas de code de règle au caractère 31, qui est ") +
            (sChar == " " ? "une espace" : "une tabulation");
    else
        s = "code de règle " + Quoted(sChar) + " inconnu (codes : - N I i R L l)";
    if (HasTab(UTF8Copy(sLine, 1, iNounFieldChars)))
        s += sTabHint;
    return s;
}

std::string NoPluralMessage(const TNoun& noun) {
    const std::string sHead =
        Quoted(noun.Singular) + " : aucun pluriel avec le code " + std::string(1, noun.Kind);
    const std::string sReason = NoPluralReason(noun);
    return sReason.empty() ? sHead : sHead + " : " + sReason;
}

std::string PluralOf(const TNoun& noun) {
    std::string sPlural, sPlural2;
    GetPlural(noun, sPlural, sPlural2);
    return sPlural;
}

// Code "-" where the ending or a word table asks for another code. The plural
// then loads and is asked, but it is not the one French gives, or the noun
// drops out when regular nouns are left out.
std::string RegularCodeWarning(const TNoun& noun) {
    const std::string_view sBare = BareWord(noun.Singular);
    const std::string sAsRegular = PluralOf(noun);
    const std::string sHead = Quoted(noun.Singular) + " : le code - ";
    if (UTF8Right(sBare, 3) == "eau")
        return sHead + "ferait " + Shown(sAsRegular) + ", mais un nom en -eau prend x : code R (" +
               Shown(PluralOf(TNoun{noun.Singular, 'R'})) + ")";
    const std::string_view sLast = UTF8Right(sBare, 1);
    if (sLast == "s" || sLast == "x" || sLast == "z")
        return sHead + "ferait " + Shown(sAsRegular) + ", mais un nom en -" + std::string(sLast) +
               " est invariable : code R (" + Shown(PluralOf(TNoun{noun.Singular, 'R'})) + ")";
    const TWordTable table = TableOf(noun.Singular);
    if (table == TWordTable::None)
        return std::string();
    const std::string sTable =
        Quoted(noun.Singular) + " est dans " + TableName(table) + " du programme : ";
    std::string sCodes;
    switch (table) {
    case TWordTable::Irregular: {
        const std::string sIrregular = Shown(PluralOf(TNoun{noun.Singular, 'I'}));
        sCodes =
            "code I (" + sIrregular + ") ou i (" + sIrregular + " ou " + Shown(sAsRegular) + ")";
        break;
    }
    case TWordTable::ProperS:
        sCodes = "code N (" + Shown(PluralOf(TNoun{noun.Singular, 'N'})) + ")";
        break;
    default:
        sCodes = "code L (" + Shown(PluralOf(TNoun{noun.Singular, 'L'})) + ")";
        break;
    }
    // Where "-" gives the same plural, the noun would only drop out of an
    // exercise without regular nouns.
    const bool bSame = sCodes.find("(" + Shown(sAsRegular) + ")") != std::string::npos;
    if (bSame)
        return sTable + sCodes +
               " ; le code - donne le même pluriel, mais un exercice sans les noms réguliers"
               " laisse ce nom de côté";
    return sTable + "le code - ferait " + Shown(sAsRegular) + " ; " + sCodes;
}

// A letter of a noun: an ASCII letter or a well-formed character beyond ASCII
// that is not blank or invisible (é, œ...).
bool IsLetter(std::string_view sChar) {
    if (sChar.empty())
        return false;
    if (sChar.size() == 1) {
        const char c = sChar[0];
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return UTF8Valid(sChar) && UTF8Trim(sChar).size() == sChar.size();
}

// A noun that runs on past its 30 characters: the code is then a letter of the
// noun, followed by more of it, and the noun reaches the learner cut.
std::string RunOnWarning(std::string_view sLine) {
    const std::string_view sCode = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    const std::string_view sAfter = UTF8Copy(sLine, iNounFieldChars + 2, 1);
    const std::string_view sBefore = UTF8Copy(sLine, iNounFieldChars, 1);
    const bool bBlankBefore = UTF8Trim(sBefore).empty();
    if (!IsLetter(sAfter) || (bBlankBefore && !IsLetter(sCode)))
        return std::string();
    const std::string_view sRest = sLine.substr(UTF8Copy(sLine, 1, iNounFieldChars + 1).size());
    return "le nom dépasse 30 caractères : le caractère 31, " + Quoted(sCode) +
           ", est pris pour le code, et la suite, " + Quoted(sRest) +
           ", n'est pas lue ; raccourcissez le nom à 30 caractères";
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
            return;
        }
        ++report.iNouns;
        if (noun.Kind != '-')
            ++report.iNonRegular;

        if (!UTF8Valid(UTF8Copy(sLine, 1, iNounFieldChars)))
            problem(iLine, Quoted(noun.Singular) +
                               " : le nom n'est pas en UTF-8 valide (fichier enregistré dans un"
                               " autre codage ?)");
        if (noun.Singular.empty()) {
            problem(iLine, "nom vide");
            if (!KindHasRule(noun.Kind))
                problem(iLine, UnknownKindMessage(sLine));
            return;
        }
        if (!KindHasRule(noun.Kind)) {
            problem(iLine, UnknownKindMessage(sLine));
        } else {
            if (const std::string sRunOn = RunOnWarning(sLine); !sRunOn.empty())
                problem(iLine, Quoted(noun.Singular) + " : " + sRunOn);
            if (PluralOf(noun).empty())
                problem(iLine, NoPluralMessage(noun));
            else if (noun.Kind == '-')
                if (const std::string sWarning = RegularCodeWarning(noun); !sWarning.empty())
                    problem(iLine, sWarning);
        }
        const auto [it, bFirst] = aFirstLines.emplace(noun.Singular, iLine);
        if (!bFirst)
            problem(iLine, Quoted(noun.Singular) + " figure déjà à la ligne " +
                               std::to_string(it->second));
    });
    if (report.iNouns == 0)
        report.aProblems.push_back(sFileName +
                                   ": la liste ne contient aucun nom : l'exercice n'aurait"
                                   " aucune question");
    return report;
}

std::string ReportSummary(const TListReport& report, const std::string& sFileName) {
    const auto iProblems = static_cast<std::int32_t>(report.aProblems.size());
    return sFileName + " : " + Counted(report.iNouns, "nom lu", "noms lus") + ", " +
           Counted(report.iNonRegular, "non régulier", "non réguliers") + ", " +
           Counted(iProblems, "problème", "problèmes");
}

std::string FrenchReadError(std::string_view sMessage) {
    struct TMessage {
        std::string_view English, French;
    };
    // The library's messages stay English for the program's error dialog; a
    // message with a number in parentheses keeps its number.
    static constexpr TMessage aMessages[] = {
        {"File not found", "fichier introuvable"},
        {"Access denied", "accès refusé"},
        {"Too many open files", "trop de fichiers ouverts"},
        {"Is a directory", "c'est un dossier"},
        {"Not a regular file", "ce n'est pas un fichier ordinaire"},
        {"File too large", "fichier trop gros"},
        {"File access error", "erreur d'accès au fichier"},
        {"Disk read error", "erreur de lecture du disque"},
    };
    for (const TMessage& message : aMessages)
        if (sMessage.substr(0, message.English.size()) == message.English)
            return std::string(message.French) +
                   std::string(sMessage.substr(message.English.size()));
    return std::string(sMessage);
}

std::vector<std::string> ListPlurals(std::string_view sData) {
    std::vector<std::string> aLines;
    ScanNounLines(sData, [&](std::int32_t, std::string_view sLine) {
        TNoun noun;
        if (ParseNounLine(sLine, noun))
            aLines.push_back(PluralLine(noun));
    });
    return aLines;
}
