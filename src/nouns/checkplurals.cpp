/*
 * Puts a noun's analysis into the words a teacher reads: the accepted plurals with the name and
 * heading of their rule, or the reason why there are none. ReadPlural does the central work, and
 * PluralLine prints its result or turns to NoPluralReason when the plural comes back empty.
 * PluralRuleNames builds its list with the same constants and naming helpers as ReadPlural, so a
 * change to a name has to go through those helpers for both to agree. Text that comes from a noun
 * line passes through Shown before PluralLine prints it.
 */
#include "checkplurals.h"

#include "french.h"
#include "givenplurals.h"
#include "kindcodes.h"
#include "plural.h"
#include "utf8.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// What the codes that accept the noun + s too add to their rule's name.
constexpr std::string_view sAlsoWithS = ", et + s";

// The rule of kind "N" for a proper noun of its table, and its heading.
constexpr std::string_view sProperTableRule = "nom propre de la table\u00A0: + s";
constexpr std::string_view sProperTableHeading = "Noms propres qui prennent un s";

std::string InvariableRuleName() {
    return InvariableEndingsNamed() + "\u00A0: invariable";
}

// The letters of the row that a text names for sBare: "eau" for a word in
// -eau, which the row of -au takes in.
std::string_view NamedLetters(std::string_view sBare, const TEndingRule& row) {
    // The test for an empty Within has to come first: every word ends with the empty string, so a
    // row without Within would otherwise give no letters at all.
    return !row.Within.empty() && sBare.ends_with(row.Within) ? row.Within : row.Letters;
}

// Letters that the table of irregular plurals writes without their accent
// (scenario). Its œ the rules read as it writes it already.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> aRespellings = {
    {{"é", "e"}, {"è", "e"}, {"ê", "e"}}};

// s with the first iUpTo respellings made.
std::string Respelled(std::string_view s, std::size_t iUpTo) {
    std::string sOut;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        std::string_view sNew = sChar;
        // Compares with the character as read, not with sNew, so one replacement cannot set off
        // another. With iUpTo 3 "élève" becomes "eleve"; with 0 the text comes back unchanged.
        for (std::size_t k = 0; k < iUpTo; ++k)
            if (aRespellings[k].first == sChar)
                sNew = aRespellings[k].second;
        sOut.append(sNew);
        i += iLen;
    }
    return sOut;
}

// How the table of irregular plurals writes a noun that it does not hold as
// written: without accents, in lower case, without the note.
// Empty when no such spelling is in the table.
std::string IrregularSpelling(std::string_view sSingular) {
    std::string sLower(sSingular);
    // Lowers an ASCII first letter alone; a capital with an accent stays as it is, and
    // aRespellings does not list it either.
    if (!sLower.empty() && sLower[0] >= 'A' && sLower[0] <= 'Z')
        sLower[0] = static_cast<char>(sLower[0] - 'A' + 'a');
    for (const std::string& sWritten : {std::string(sSingular), sLower})
        for (const std::size_t iUpTo : {std::size_t(0), aRespellings.size()})
            for (const std::string& sCandidate :
                 {Respelled(sWritten, iUpTo), Respelled(BareWord(sWritten), iUpTo)})
                if (sCandidate != sSingular && !PluralOf(sCandidate, 'I').empty())
                    return sCandidate;
    return {};
}

} // namespace

TPluralReading ReadPlural(const TNounAnalysis& noun) {
    TPluralReading reading;
    // An empty Plural is the sign of failure that callers test; Rule, Heading and Table then keep
    // their empty defaults.
    noun.Plurals(reading.Plural, reading.Plural2);
    if (reading.Plural.empty())
        return reading;
    const TKindCode& code = *FindKindCode(noun.Kind()); // a plural, so a code of the table
    if (noun.Kind() == cGivenKind) {
        reading.Heading = code.Heading;
        // A single plural is held as two equal strings, here and in PluralsText.
        reading.Rule = reading.Plural2 == reading.Plural ? "pluriel donné" : "pluriels donnés";
        return reading;
    }
    // A code with Like borrows the rule of the code it names, so the switch needs no cases for
    // such codes. What is their own, the added ", et + s" and the heading, is put on after the
    // switch.
    const TKindCode& rule = code.Like ? *FindKindCode(code.Like) : code;
    // The fixed text is the starting value; the cases below replace it where the name depends on
    // the noun.
    reading.Rule = rule.RuleText;
    std::string sRuleHeading(rule.Heading);
    switch (rule.Code) {
    case 'N':
        if (noun.Table().Kind == TTableKind::ProperS) {
            reading.Table = {TTableKind::ProperS};
            reading.Rule = sProperTableRule;
            sRuleHeading = sProperTableHeading;
        }
        break;
    case 'I':
        reading.Table = {TTableKind::Irregular};
        break;
    case 'R':
        // R covers two rules, endings that do not change and nouns in sEauLetters, and the
        // analysis tells which one gave the plural.
        if (noun.KeptByR()) {
            reading.Rule = InvariableRuleName();
            sRuleHeading = "Noms en " + InvariableEndingsNamed(" ou ") + " qui ne changent pas";
        } else {
            reading.Rule = EndingRuleName(sEauLetters, EauPlural);
            sRuleHeading = EndingHeading(sEauLetters, EauPlural);
        }
        break;
    case 'L':
        // Both branches dereference Ending(), relying on a plural under this rule having an ending
        // row. For ripou, held by the table of -ou, the name becomes "exception de la table -ou",
        // and a code with Like makes it "exception de la table -ou, et + s".
        if (noun.InEndingTable()) {
            reading.Table = {TTableKind::Ending, noun.Ending()};
            reading.Rule = "exception de " + TableName(reading.Table);
            sRuleHeading = EndingHeading(noun.Ending()->Letters, noun.Ending()->TablePlural);
        } else {
            const std::string_view sLetters = NamedLetters(noun.Bare(), *noun.Ending());
            reading.Rule = EndingRuleName(sLetters, noun.Ending()->Rule);
            sRuleHeading = EndingHeading(sLetters, noun.Ending()->Rule);
        }
        break;
    default:
        break;
    }
    if (code.Like)
        reading.Rule += sAlsoWithS;
    // The nouns with two plurals are one group, whatever their rule.
    reading.Heading = code.Like ? std::string(code.Heading) : std::move(sRuleHeading);
    return reading;
}

TWordTable TableOf(std::string_view sSingular) {
    return TNounAnalysis(sSingular).Table();
}

char CodeOfTable(TWordTable table) {
    switch (table.Kind) {
    case TTableKind::Irregular:
        return 'I';
    case TTableKind::ProperS:
        return 'N';
    // Every ending table answers to L, whichever row it belongs to.
    case TTableKind::Ending:
        return 'L';
    case TTableKind::None:
        break;
    }
    return '\0';
}

std::string TableName(TWordTable table) {
    switch (table.Kind) {
    case TTableKind::Irregular:
        return "la table des pluriels irréguliers";
    case TTableKind::ProperS:
        return "la table des noms propres qui prennent s";
    case TTableKind::Ending:
        // A table of kind Ending must carry its row, as the pointer is not tested.
        return "la table -" + std::string(table.Ending->Letters);
    case TTableKind::None:
        break;
    }
    return std::string();
}

std::vector<TRuleName> PluralRuleNames() {
    std::vector<TRuleName> aNames;
    // Drops a name already in the list, so the first one keeps its place and its After text. Rows
    // or codes that share a name need no special care.
    const auto add = [&aNames](std::string sText, std::string sAfter = {}) {
        for (const TRuleName& name : aNames)
            if (name.Text == sText)
                return;
        aNames.push_back({std::move(sText), std::move(sAfter)});
    };
    for (const char cKind : OfferedKinds()) {
        const TKindCode& code = *FindKindCode(cKind);
        if (code.Like)
            continue; // its rule is named by the code it is like
        if (!code.RuleText.empty())
            add(std::string(code.RuleText));
        if (cKind == 'N')
            add(std::string(sProperTableRule));
        if (cKind == 'R') {
            add(InvariableRuleName());
            add(EndingRuleName(sEauLetters, EauPlural));
        }
        if (cKind == 'L') {
            for (const TEndingRule& row : aEndingRules) {
                // A row with Within can be named in two ways by NamedLetters, so both names are
                // listed, the narrower ending first.
                if (!row.Within.empty())
                    add(EndingRuleName(row.Within, row.Rule));
                add(EndingRuleName(row.Letters, row.Rule));
            }
            // Must match the text that ReadPlural forms for an exception. The first row stands for
            // all, and the count 1 leaves it out of the endings in parentheses.
            add("exception de " + TableName({TTableKind::Ending, &aEndingRules.front()}),
                "(et " + EndingRowsNamed(", ", 1) + ")");
        }
    }
    return aNames;
}

std::string_view AlsoWithSName() {
    return sAlsoWithS;
}

std::string NoPluralReason(const TNounAnalysis& noun) {
    switch (noun.Kind()) {
    case cGivenKind:
        // Without given plurals there is no refusal to read, so Nothing stands in for it.
        return std::string(
            GivenRefusalText(noun.Given() ? noun.Given()->Refusal : TGivenRefusal::Nothing));
    case 'I':
    case 'i':
        // A near spelling found in the table makes a more useful answer than saying that the noun
        // is absent.
        if (const std::string sSpelling = IrregularSpelling(noun.Singular()); !sSpelling.empty())
            return "la table des pluriels irréguliers écrit ce nom " + Quoted(sSpelling) +
                   "\u00A0: écrivez-le comme elle";
        return "ce nom n'est pas dans la table des pluriels irréguliers"
               " (écrivez-le comme elle, précision entre parenthèses comprise)";
    case 'R':
        return "le nom ne finit ni par " + InvariableEndingsNamed() + " ni par -" +
               std::string(sEauLetters);
    case 'L':
    case 'l':
        return "le nom ne finit ni par " + EndingRowsNamed(" ni par ");
    default:
        return std::string();
    }
}

std::string PluralLine(const TNoun& noun, const TGivenPlural* pGiven) {
    const std::string sNoun = noun.Singular.empty() ? "(nom vide)" : Shown(noun.Singular);
    // The code is a single byte and may be half of a character: 0xC3 alone is shown as \xC3
    // instead of breaking the line's UTF-8.
    const std::string sCode = Shown(std::string_view(&noun.Kind, 1));
    // Unknown codes leave here, before an analysis is made, so the reasons below deal with codes
    // that have a rule.
    if (!KindHasRule(noun.Kind))
        return sNoun + " → aucun pluriel (code " + Quoted(sCode) + " inconnu)";
    const TNounAnalysis analysis(noun, pGiven);
    const TPluralReading reading = ReadPlural(analysis);
    if (reading.Plural.empty() && noun.Kind == cGivenKind)
        return sNoun + " → aucun pluriel (" + NoPluralReason(analysis) + ")";
    if (reading.Plural.empty())
        return sNoun + " → aucun pluriel (code " + sCode + "\u00A0: " + NoPluralReason(analysis) +
               ")";
    return sNoun + " → " + Shown(PluralsText(reading.Plural, reading.Plural2)) + " (" +
           reading.Rule + ")";
}

std::string PluralsText(std::string_view sPlural, std::string_view sPlural2) {
    std::string s(sPlural);
    // "aulx" and "ails" give "aulx ou ails", while "chevaux" twice gives "chevaux" once.
    if (!sPlural.empty() && sPlural2 != sPlural)
        s.append(" ou ").append(sPlural2);
    return s;
}

std::string Shown(std::string_view s) {
    std::string sOut;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        if (UTF8Valid(sChar) && !IsControlCodePoint(static_cast<unsigned char>(sChar[0]))) {
            sOut.append(sChar);
        } else {
            // The bytes are taken as unsigned because %02X prints an int: a negative char would
            // come out as \xFFFFFFC3 and be cut by the buffer. A line feed gives \x0A.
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

std::string QuotedShown(std::string_view s) {
    return Quoted(Shown(s));
}

std::string PluralOf(std::string_view sSingular, char cKind) {
    return TNounAnalysis(sSingular).PluralBy(cKind);
}
