/*
 * Turns kind codes and noun groups into French names, sorts nouns into groups and suggests a code
 * for a noun. Names that list endings are built from the rule tables, so they follow a change
 * there. A suggestion starts from the word's tables, capital and ending, and a dictionary, when
 * given, may replace it.
 */
#include "nounkinds.h"

#include "capital.h"
#include "checkplurals.h"
#include "plural.h"

namespace {

// The rows of an ending group, named as their endings: "-au, -eau".
std::string EndingGroupName(TNounGroup group) {
    std::string s;
    for (const TEndingRule& row : aEndingRules) {
        if (row.Group != group)
            continue;
        for (const std::string_view sLetters : {row.Letters, row.Within})
            if (!sLetters.empty())
                s += (s.empty() ? "-" : ", -") + std::string(sLetters);
    }
    return s;
}

} // namespace

std::string KindMeaning(char cKind) {
    const TKindCode* pCode = FindKindCode(cKind);
    if (!pCode)
        return std::string();
    std::string s(pCode->Meaning);
    constexpr std::string_view sEndings = "{endings}";
    // The first placeholder alone is replaced, with the endings that suit the code.
    if (const std::size_t i = s.find(sEndings); i != std::string::npos)
        s.replace(i, sEndings.size(), cKind == 'R' ? InvariableEndingsNamed() : EndingRowsNamed());
    return s;
}

std::string NounGroupName(TNounGroup group) {
    switch (group) {
    case TNounGroup::SXZ:
        return InvariableEndingsNamed();
    case TNounGroup::Proper:
        return "noms propres";
    case TNounGroup::Irregular:
        return "irréguliers";
    default:
        return EndingGroupName(group);
    }
}

// Proper and irregular nouns are recognised by their code, the other groups by spelling whatever
// the code. A noun ending in s with the code N is therefore in both SXZ and Proper.
bool InNounGroup(const TNounAnalysis& noun, TNounGroup group) {
    if (group == TNounGroup::Proper)
        return noun.Kind() == 'N';
    if (group == TNounGroup::Irregular)
        return noun.Kind() == 'I' || noun.Kind() == 'i';
    if (group == TNounGroup::SXZ)
        return noun.KeptByR();
    return noun.Ending() && noun.Ending()->Group == group;
}

namespace {

char KindByEnding(const TNounAnalysis& noun) {
    // The code of the table that holds it, an ending's exception among them.
    if (const char cTable = CodeOfTable(noun.Table()); cTable != '\0')
        return cTable;
    // This comes before the ending tests, so a capitalised word in -s that no table holds gets N
    // and not R.
    if (StartsWithCapital(noun.Bare()))
        return 'N';
    // R is tried before L, so a noun in -eau gets R even if it also has a row among the endings.
    if (noun.KeptByR() || noun.EauForR())
        return 'R';
    return noun.Ending() ? 'L' : '-';
}

} // namespace

char SuggestedKind(const TNounAnalysis& noun, const TWordLookup* pDictionary) {
    const char cByEnding = KindByEnding(noun);
    if (!pDictionary)
        return cByEnding;
    // The dictionary judges the plural of the code just worked out, not of the noun's own code,
    // which may be missing.
    const TRemark remark = DictionaryRemark(noun.WithKind(cByEnding), *pDictionary);
    return remark.SuggestedKind != 0 ? remark.SuggestedKind : cByEnding;
}

char SuggestedKind(std::string_view sSingular, const TWordLookup* pDictionary) {
    return SuggestedKind(TNounAnalysis(sSingular), pDictionary);
}
