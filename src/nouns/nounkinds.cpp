#include "nounkinds.h"

#include "capital.h"
#include "checkplurals.h"
#include "plural.h"

namespace {

// The ending groups are those of the rows of kinds "L" and "l", and the
// endings that kind "R" keeps as they are.
bool EndsInGroup(std::string_view sBare, TNounGroup group) {
    if (group == TNounGroup::SXZ)
        return EndsInSXZ(sBare);
    const TEndingRule* pRow = EndingRuleOf(sBare);
    return pRow && pRow->Group == group;
}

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

bool InNounGroup(const TNoun& noun, TNounGroup group) {
    if (group == TNounGroup::Proper)
        return noun.Kind == 'N';
    if (group == TNounGroup::Irregular)
        return noun.Kind == 'I' || noun.Kind == 'i';
    return EndsInGroup(BareWord(noun.Singular), group);
}

namespace {

char KindByEnding(std::string_view sSingular) {
    // The code of the table that holds it, an ending's exception among them.
    if (const char cTable = CodeOfTable(TableOf(sSingular)); cTable != '\0')
        return cTable;
    const std::string_view sBare = BareWord(sSingular);
    if (StartsWithCapital(sBare))
        return 'N';
    if (EndsInSXZ(sBare) || EndsInEau(sBare))
        return 'R';
    return EndingRuleOf(sBare) ? 'L' : '-';
}

} // namespace

char SuggestedKind(std::string_view sSingular, const TWordLookup* pDictionary) {
    const char cByEnding = KindByEnding(sSingular);
    if (!pDictionary)
        return cByEnding;
    const TRemark remark = DictionaryRemark(TNoun{std::string(sSingular), cByEnding}, *pDictionary);
    return remark.SuggestedKind != 0 ? remark.SuggestedKind : cByEnding;
}
