#include "nounkinds.h"

#include "capital.h"
#include "checkplurals.h"
#include "plural.h"

namespace {

// The ending groups are the endings of the rules of kinds "L" and "l", and
// those of kind "R" that keep the noun as it is.
bool EndsInGroup(std::string_view sBare, TNounGroup group) {
    switch (group) {
    case TNounGroup::Al:
        return RuleEnding(sBare) == TEnding::Al;
    case TNounGroup::Ail:
        return RuleEnding(sBare) == TEnding::Ail;
    case TNounGroup::Au:
        return RuleEnding(sBare) == TEnding::Au;
    case TNounGroup::Eu:
        return RuleEnding(sBare) == TEnding::Eu;
    case TNounGroup::Ou:
        return RuleEnding(sBare) == TEnding::Ou;
    case TNounGroup::SXZ:
        return EndsInSXZ(sBare);
    case TNounGroup::Proper:
    case TNounGroup::Irregular:
        break;
    }
    return false;
}

} // namespace

std::string KindMeaning(char cKind) {
    const TKindCode* pCode = FindKindCode(cKind);
    return pCode ? std::string(pCode->Meaning) : std::string();
}

std::string NounGroupName(TNounGroup group) {
    switch (group) {
    case TNounGroup::Al:
        return "-al";
    case TNounGroup::Ail:
        return "-ail";
    case TNounGroup::Au:
        return "-au, -eau";
    case TNounGroup::Eu:
        return "-eu";
    case TNounGroup::Ou:
        return "-ou";
    case TNounGroup::SXZ:
        return "-s, -x, -z";
    case TNounGroup::Proper:
        return "noms propres";
    case TNounGroup::Irregular:
        return "irréguliers";
    }
    return std::string();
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
    switch (TableOf(sSingular)) {
    case TWordTable::Irregular:
        return 'I';
    case TWordTable::ProperS:
        return 'N';
    case TWordTable::None:
        break;
    default:
        return 'L'; // an exception of an ending's table
    }
    const std::string_view sBare = BareWord(sSingular);
    if (StartsWithCapital(sBare))
        return 'N';
    if (EndsInSXZ(sBare) || EndsInEau(sBare))
        return 'R';
    return RuleEnding(sBare) == TEnding::None ? '-' : 'L';
}

} // namespace

char SuggestedKind(std::string_view sSingular, const TWordLookup* pDictionary) {
    const char cByEnding = KindByEnding(sSingular);
    if (!pDictionary)
        return cByEnding;
    const TRemark remark = DictionaryRemark(TNoun{std::string(sSingular), cByEnding}, *pDictionary);
    return remark.SuggestedKind != 0 ? remark.SuggestedKind : cByEnding;
}
