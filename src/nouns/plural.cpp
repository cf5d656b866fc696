#include "plural.h"

#include "kindcodes.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

template <std::size_t N>
bool InTable(const std::array<std::string_view, N>& aTable, std::string_view sSingular) {
    return std::find(aTable.begin(), aTable.end(), sSingular) != aTable.end();
}

std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

std::string Formed(std::string_view sBare, const TEndingRule& rule, const TEndingPlural& plural) {
    return Concat(plural.DropsEnding ? sBare.substr(0, sBare.size() - rule.Letters.size()) : sBare,
                  plural.Adds);
}

// The rule of each ending for the nouns of its table and for the others.
std::string EndingPlural(std::string_view sSingular, std::string_view sBare) {
    const TEndingRule* pRule = EndingRuleOf(sBare);
    if (!pRule)
        return {};
    const bool bInTable =
        std::find(pRule->Table.begin(), pRule->Table.end(), sSingular) != pRule->Table.end();
    return Formed(sBare, *pRule, bInTable ? pRule->TablePlural : pRule->Rule);
}

bool InIrregularTable(std::string_view sSingular) {
    return std::any_of(IrregularPlurals.begin(), IrregularPlurals.end(),
                       [sSingular](const TPluralPair& pair) { return pair.Singular == sSingular; });
}

std::string IrregularPlural(std::string_view sSingular) {
    for (const TPluralPair& pair : IrregularPlurals)
        if (pair.Singular == sSingular)
            return std::string(pair.Plural);
    return {};
}

} // namespace

std::string EndingRulePlural(std::string_view sBare) {
    const TEndingRule* pRule = EndingRuleOf(sBare);
    return pRule ? Formed(sBare, *pRule, pRule->Rule) : Concat(sBare, "s");
}

std::vector<std::string> EndingRowPlurals(std::string_view sBare) {
    const TEndingRule* pRule = EndingRuleOf(sBare);
    if (!pRule)
        return {};
    return {Formed(sBare, *pRule, pRule->Rule), Formed(sBare, *pRule, pRule->TablePlural)};
}

const TEndingRule* EndingRuleOf(std::string_view sBare) {
    for (const TEndingRule& rule : aEndingRules)
        if (sBare.ends_with(rule.Letters))
            return &rule;
    return nullptr;
}

bool EndsInSXZ(std::string_view sBare) {
    return std::any_of(aInvariableLetters.begin(), aInvariableLetters.end(),
                       [sBare](std::string_view sLetters) { return sBare.ends_with(sLetters); });
}

bool EndsInEau(std::string_view sBare) {
    return sBare.ends_with(sEauLetters);
}

std::string_view BareWord(std::string_view sSingular) {
    const std::size_t iNote = sSingular.find(" (");
    return iNote == std::string_view::npos ? sSingular : sSingular.substr(0, iNote);
}

bool KindHasRule(char cKind) {
    return FindKindCode(cKind) != nullptr;
}

void GetPlural(const TNoun& noun, std::string& sPlural, std::string& sPlural2) {
    sPlural.clear();
    sPlural2.clear();
    const std::string_view sSingular = noun.Singular;
    const std::string_view sBare = BareWord(sSingular);
    switch (noun.Kind) {
    case '-':
        sPlural = Concat(sBare, "s");
        break;
    case 'N':
        sPlural = InTable(ProperPluralS, sSingular) ? Concat(sBare, "s") : std::string(sBare);
        break;
    case 'I':
        sPlural = IrregularPlural(sSingular);
        break;
    case 'i':
        sPlural = IrregularPlural(sSingular);
        if (!sPlural.empty())
            sPlural2 = Concat(sBare, "s");
        break;
    case 'R':
        if (EndsInSXZ(sBare))
            sPlural = std::string(sBare);
        else if (EndsInEau(sBare))
            sPlural = Concat(sBare, EauPlural.Adds);
        break;
    case 'L':
        sPlural = EndingPlural(sSingular, sBare);
        break;
    case 'l':
        sPlural = EndingPlural(sSingular, sBare);
        sPlural2 = Concat(sBare, "s");
        break;
    default:
        break;
    }
    if (sPlural2.empty())
        sPlural2 = sPlural;
}

bool HasPlural(const TNoun& noun) {
    switch (noun.Kind) {
    case '-':
        return true; // the most common kind, decided without the word
    case 'N':
        return !BareWord(noun.Singular).empty(); // every proper noun of the table has a bare word
    case 'I':
    case 'i':
        return InIrregularTable(noun.Singular);
    case 'R': {
        const std::string_view sBare = BareWord(noun.Singular);
        return EndsInSXZ(sBare) || EndsInEau(sBare);
    }
    case 'L':
    case 'l':
        return EndingRuleOf(BareWord(noun.Singular)) != nullptr;
    default:
        return false;
    }
}

const std::vector<std::string_view>& TableEntries() {
    static const std::vector<std::string_view> aEntries = [] {
        std::vector<std::string_view> a;
        for (const TPluralPair& pair : IrregularPlurals)
            a.push_back(pair.Singular);
        for (const TEndingRule& rule : aEndingRules)
            a.insert(a.end(), rule.Table.begin(), rule.Table.end());
        a.insert(a.end(), ProperPluralS.begin(), ProperPluralS.end());
        return a;
    }();
    return aEntries;
}
