#include "checkplurals.h"

#include "plural.h"
#include "utf8.h"

#include <cstdio>

namespace {

// What the ending's rule gives a noun that is not in the ending's table.
std::string EndingRulePlural(std::string_view sBare, TEnding ending) {
    const std::string sBareS(sBare);
    switch (ending) {
    case TEnding::Au:
    case TEnding::Eu:
        return sBareS + "x";
    case TEnding::Al:
        return sBareS.substr(0, sBareS.size() - 2) + "aux";
    case TEnding::Ou:
    case TEnding::Ail:
    case TEnding::None:
        break;
    }
    return sBareS + "s";
}

std::string EndingRuleText(std::string_view sBare, TEnding ending) {
    switch (ending) {
    case TEnding::Au:
        return EndsInEau(sBare) ? "-eau → -eaux" : "-au → -aux";
    case TEnding::Eu:
        return "-eu → -eux";
    case TEnding::Ou:
        return "-ou → -ous";
    case TEnding::Al:
        return "-al → -aux";
    case TEnding::Ail:
        return "-ail → -ails";
    case TEnding::None:
        break;
    }
    return std::string();
}

TWordTable TableOfEnding(TEnding ending) {
    switch (ending) {
    case TEnding::Au:
        return TWordTable::AuS;
    case TEnding::Eu:
        return TWordTable::EuS;
    case TEnding::Ou:
        return TWordTable::OuX;
    case TEnding::Al:
        return TWordTable::AlS;
    case TEnding::Ail:
        return TWordTable::AilAux;
    case TEnding::None:
        break;
    }
    return TWordTable::None;
}

std::string PluralOf(std::string_view sSingular, char cKind) {
    std::string sPlural, sPlural2;
    GetPlural(TNoun{std::string(sSingular), cKind}, sPlural, sPlural2);
    return sPlural;
}

// The table of the ending rules that holds sSingular: the rule for "L" then gives
// another plural than the ending's own rule.
TWordTable EndingTableOf(std::string_view sSingular) {
    const std::string_view sBare = BareWord(sSingular);
    const TEnding ending = RuleEnding(sBare);
    if (ending == TEnding::None || PluralOf(sSingular, 'L') == EndingRulePlural(sBare, ending))
        return TWordTable::None;
    return TableOfEnding(ending);
}

} // namespace

TPluralReading ReadPlural(const TNoun& noun) {
    TPluralReading reading;
    GetPlural(noun, reading.Plural, reading.Plural2);
    if (reading.Plural.empty())
        return reading;
    const std::string_view sBare = BareWord(noun.Singular);
    switch (noun.Kind) {
    case '-':
        reading.Rule = "règle générale : + s";
        break;
    case 'N':
        if (reading.Plural == sBare) {
            reading.Rule = "nom propre : invariable";
        } else {
            reading.Table = TWordTable::ProperS;
            reading.Rule = "nom propre de la table : + s";
        }
        break;
    case 'I':
    case 'i':
        reading.Table = TWordTable::Irregular;
        reading.Rule = "table des pluriels irréguliers";
        break;
    case 'R':
        reading.Rule = EndsInSXZ(sBare) ? "-s, -x, -z : invariable" : "-eau → -eaux";
        break;
    case 'L':
    case 'l':
        reading.Table = EndingTableOf(noun.Singular);
        reading.Rule = reading.Table == TWordTable::None
                           ? EndingRuleText(sBare, RuleEnding(sBare))
                           : "exception de " + TableName(reading.Table);
        break;
    default:
        break;
    }
    if (noun.Kind == 'i' || noun.Kind == 'l')
        reading.Rule += ", et + s";
    return reading;
}

TWordTable TableOf(std::string_view sSingular) {
    if (!PluralOf(sSingular, 'I').empty())
        return TWordTable::Irregular;
    if (PluralOf(sSingular, 'N') != BareWord(sSingular))
        return TWordTable::ProperS;
    return EndingTableOf(sSingular);
}

std::string TableName(TWordTable table) {
    switch (table) {
    case TWordTable::Irregular:
        return "la table des pluriels irréguliers";
    case TWordTable::ProperS:
        return "la table des noms propres qui prennent s";
    case TWordTable::AuS:
        return "la table -au";
    case TWordTable::EuS:
        return "la table -eu";
    case TWordTable::OuX:
        return "la table -ou";
    case TWordTable::AlS:
        return "la table -al";
    case TWordTable::AilAux:
        return "la table -ail";
    case TWordTable::None:
        break;
    }
    return std::string();
}

std::string MainRulePlural(const TNoun& noun) {
    const std::string_view sBare = BareWord(noun.Singular);
    if (noun.Kind == 'N' || EndsInSXZ(sBare))
        return std::string(sBare);
    return EndingRulePlural(sBare, RuleEnding(sBare));
}

bool DepartsFromMainRule(const TNoun& noun) {
    std::string sPlural, sPlural2;
    GetPlural(noun, sPlural, sPlural2);
    if (sPlural.empty())
        return false;
    const std::string sMain = MainRulePlural(noun);
    return sPlural != sMain || sPlural2 != sMain;
}

std::string NoPluralReason(const TNoun& noun) {
    switch (noun.Kind) {
    case 'I':
    case 'i':
        return "ce nom n'est pas dans la table des pluriels irréguliers"
               " (écrivez-le comme elle, précision entre parenthèses comprise)";
    case 'R':
        return "le nom ne finit ni par -s, -x, -z ni par -eau";
    case 'L':
    case 'l':
        return "le nom ne finit ni par -au, -eu, -ou, -al ni par -ail";
    default:
        return std::string();
    }
}

std::string PluralLine(const TNoun& noun) {
    const std::string sNoun = noun.Singular.empty() ? "(nom vide)" : Shown(noun.Singular);
    const std::string sCode = Shown(std::string_view(&noun.Kind, 1));
    if (!KindHasRule(noun.Kind))
        return sNoun + " → aucun pluriel (code « " + sCode + " » inconnu)";
    const TPluralReading reading = ReadPlural(noun);
    if (reading.Plural.empty())
        return sNoun + " → aucun pluriel (code " + sCode + " : " + NoPluralReason(noun) + ")";
    std::string sLine = sNoun + " → " + Shown(reading.Plural);
    if (reading.Plural2 != reading.Plural)
        sLine += " ou " + Shown(reading.Plural2);
    return sLine + " (" + reading.Rule + ")";
}

std::string Shown(std::string_view s) {
    std::string sOut;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        if (UTF8Valid(sChar) && static_cast<unsigned char>(sChar[0]) >= 0x20 && sChar[0] != 0x7F) {
            sOut.append(sChar);
        } else {
            for (unsigned char c : sChar) {
                char aHex[8];
                std::snprintf(aHex, sizeof aHex, "\\x%02X", c);
                sOut += aHex;
            }
        }
        i += iLen;
    }
    return sOut;
}
