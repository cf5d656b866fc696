/*
 * Answers what the rules say of a noun's spelling and hands the forming of plurals to
 * TNounAnalysis. The ending tests compare bytes at the end of a bare word, so a note has to be cut
 * off with BareWord first.
 */
#include "plural.h"

#include "kindcodes.h"
#include "nounanalysis.h"

#include <algorithm>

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
    // "ciel (paradis)" has its " (" at index 4 and gives "ciel". The result is a view into the
    // argument, whose characters must outlive it.
    const std::size_t iNote = sSingular.find(" (");
    return iNote == std::string_view::npos ? sSingular : sSingular.substr(0, iNote);
}

bool KindHasRule(char cKind) {
    return FindKindCode(cKind) != nullptr;
}

void GetPlural(const TNoun& noun, std::string& sPlural, std::string& sPlural2) {
    TNounAnalysis(noun).Plurals(sPlural, sPlural2);
}

bool HasPlural(const TNoun& noun) {
    // The most common kind, decided without the word.
    return noun.Kind == '-' || TNounAnalysis(noun).HasPluralBy(noun.Kind);
}

const std::vector<std::string_view>& TableEntries() {
    // Built once, on the first call; the views stay valid because they point into constant tables.
    // Irregular plurals come first, which decides the match for a search that stops at the first
    // hit.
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
