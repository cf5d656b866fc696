#include "suggestion.h"

#include "alsnouns.h"
#include "capital.h"
#include "checkplurals.h"
#include "dictionarynouns.h"
#include "nounkinds.h"
#include "nounlinefree.h"
#include "plural.h"
#include "typedplural.h"
#include "utf8.h"

#include <algorithm>

namespace {

TSuggestion Coded(std::string_view sSingular, char cKind) {
    TSuggestion suggestion;
    suggestion.Singular = sSingular;
    suggestion.Kind = cKind;
    return suggestion;
}

TSuggestion Given(std::string_view sSingular, std::string_view sPlural, std::string_view sPlural2) {
    TSuggestion suggestion = Coded(sSingular, cGivenKind);
    suggestion.Plural = sPlural;
    suggestion.Plural2 = sPlural2.empty() ? sPlural : sPlural2;
    return suggestion;
}

// The entry of the table of irregular plurals that holds sSingular with a
// note, which names the one sense that takes the table's plural: "ciel
// (paradis)" for ciel.
std::string NotedIrregularEntry(std::string_view sSingular) {
    for (const std::string_view sEntry : TableEntries())
        if (sEntry != sSingular && BareWord(sEntry) == sSingular &&
            TableOf(sEntry).Kind == TTableKind::Irregular)
            return std::string(sEntry);
    return {};
}

// The "=" line of a noun that the table of irregular plurals knows only with
// a note: ciel (ciel (paradis)). Kind 0 for any other noun; the rules read
// œil and vœu as the tables write them (oeil, a noun in -eu).
TSuggestion SpellingSuggestion(std::string_view sNoun) {
    if (const std::string sEntry = NotedIrregularEntry(sNoun); !sEntry.empty())
        return Given(sNoun, PluralOf(sEntry, 'I'), TNounAnalysis(sNoun).EndingRulePlural());
    return {};
}

// The code of the rules and tables alone, with the nouns in -al that take -als.
char CodeByRules(std::string_view sNoun) {
    const char cKind = SuggestedKind(sNoun);
    const std::string_view sBare = BareWord(sNoun);
    const TEndingRule* pEnding = EndingRuleOf(sBare);
    if (cKind == 'L' && pEnding && pEnding->Group == TNounGroup::Al &&
        TableOf(sNoun).Kind == TTableKind::None && TakesAls(sBare))
        return '-';
    return cKind;
}

// The codes in the order they are preferred when several give the plurals the
// dictionary knows: the one of the rules first, one plural before two.
constexpr std::string_view sCodeOrder = "LRI-li";

// The code whose plurals are those that the dictionary gives the noun, or the
// "=" line with them when no code gives them; the code of the rules when the
// dictionary gives the noun no plural that a code forms.
TSuggestion DictionarySuggestion(std::string_view sNoun, char cByRules,
                                 const TWordLookup& dictionary) {
    std::vector<std::string> aCandidates;
    const std::string sOrder = std::string(1, cByRules) + std::string(sCodeOrder);
    std::vector<std::pair<char, std::vector<std::string>>> aCodePlurals;
    const TNounAnalysis analysis(sNoun);
    for (const char cKind : sOrder) {
        std::string sPlural, sPlural2;
        analysis.Plurals(cKind, sPlural, sPlural2);
        if (sPlural.empty())
            continue;
        std::vector<std::string> aPlurals = {sPlural};
        if (sPlural2 != sPlural)
            aPlurals.push_back(sPlural2);
        aCandidates.insert(aCandidates.end(), aPlurals.begin(), aPlurals.end());
        aCodePlurals.emplace_back(cKind, std::move(aPlurals));
    }
    // Plurals that no code gives this noun: an invariable noun that does not end
    // in -s, -x, -z, and the other plural of an ending whose table lacks the
    // noun (idéaux, télétravaux).
    const std::string_view sBare = analysis.Bare();
    aCandidates.emplace_back(sBare);
    aCandidates.push_back(std::string(sBare) + "x");
    for (std::string& sPlural : analysis.EndingRowPlurals())
        aCandidates.push_back(std::move(sPlural));
    // The table of irregular plurals is the program's own: a dictionary may
    // know its plural (aulx) without linking it to the noun (ail).
    const std::string sTablePlural =
        analysis.Table().Kind == TTableKind::Irregular ? analysis.PluralBy('I') : std::string();
    std::vector<std::string> aKnown;
    for (const std::string& sCandidate : aCandidates)
        if (std::find(aKnown.begin(), aKnown.end(), sCandidate) == aKnown.end() &&
            (IsPluralOf(dictionary, sCandidate, sBare) ||
             (sCandidate == sTablePlural && dictionary.Knows(sCandidate))))
            aKnown.push_back(sCandidate);
    if (aKnown.empty())
        return Coded(sNoun, cByRules);
    for (const auto& [cKind, aPlurals] : aCodePlurals)
        if (aPlurals.size() == aKnown.size() &&
            std::is_permutation(aPlurals.begin(), aPlurals.end(), aKnown.begin()))
            return Coded(sNoun, cKind);
    return Given(sNoun, aKnown[0], aKnown.size() > 1 ? aKnown[1] : std::string());
}

// The suggestion for a noun as it stands, changed no more.
TSuggestion SuggestFor(std::string_view sNoun, const TWordLookup* pDictionary) {
    if (StartsWithCapital(sNoun))
        return Coded(sNoun, CodeByRules(sNoun));
    if (TSuggestion spelled = SpellingSuggestion(sNoun); spelled.Kind != 0)
        return spelled;
    const char cByRules = CodeByRules(sNoun);
    if (!pDictionary || sNoun.find(' ') != std::string_view::npos)
        return Coded(sNoun, cByRules); // a note the dictionary cannot read
    return DictionarySuggestion(sNoun, cByRules, *pDictionary);
}

TSuggestion Changed(TSuggestion suggestion, TNounChange change, std::string_view sTyped) {
    suggestion.Change = change;
    suggestion.Typed = sTyped;
    return suggestion;
}

// A code typed after the noun inside its 30 characters, after a tab or
// spaces: the noun without it, and the code; an empty noun when there is none.
std::pair<std::string, char> CodeInName(std::string_view sNoun) {
    const std::size_t iGap = sNoun.find_last_of(" \t");
    if (iGap == std::string_view::npos || iGap + 2 != sNoun.size() || !KindHasRule(sNoun.back()))
        return {};
    return {std::string(UTF8Trim(sNoun.substr(0, iGap))), sNoun.back()};
}

// A common noun written with a capital, as at the start of a sentence: the
// dictionary knows it in lower case and not as a name; without one, the
// tables hold it in lower case.
bool IsCapitalisedCommonNoun(std::string_view sNoun, const std::string& sLower,
                             const TWordLookup* pDictionary) {
    if (sLower == sNoun)
        return false;
    if (pDictionary)
        return !IsName(*pDictionary, sNoun) && IsOwnNoun(*pDictionary, sLower);
    return TableOf(sNoun).Kind == TTableKind::None && TableOf(sLower).Kind != TTableKind::None;
}

} // namespace

TSuggestion SuggestNoun(std::string_view sTyped, const TWordLookup* pDictionary) {
    const std::string sNoun(UTF8Trim(sTyped));
    TSuggestion failed;
    failed.Typed = sTyped;
    if (sNoun.empty()) {
        failed.Failure = "nom vide";
        return failed;
    }
    if (!UTF8Valid(sNoun)) {
        failed.Failure = "nom qui n'est pas en UTF-8";
        return failed;
    }
    if (const auto [sName, cKind] = CodeInName(sNoun); !sName.empty())
        return Changed(Coded(sName, cKind), TNounChange::CodeInName, sNoun);
    if (const std::string sSingular = SingularOfTyped(sNoun, pDictionary); !sSingular.empty())
        return Changed(SuggestFor(sSingular, pDictionary), TNounChange::FromPlural, sNoun);
    if (const std::string sLower = LowerFirst(sNoun);
        IsCapitalisedCommonNoun(sNoun, sLower, pDictionary))
        return Changed(SuggestFor(sLower, pDictionary), TNounChange::Lowercase, sNoun);
    return SuggestFor(sNoun, pDictionary);
}

std::string GivenPluralsText(const TSuggestion& suggestion) {
    if (suggestion.Kind != cGivenKind)
        return {};
    // Written as the editor writes an "=" line, and read back as the loader reads it.
    return GivenLineFree({}, false, suggestion.Plural, suggestion.Plural2);
}

std::string ChangeReason(TNounChange change) {
    switch (change) {
    case TNounChange::FromPlural:
        return "pluriel écrit au lieu du singulier";
    case TNounChange::Lowercase:
        return "majuscule sur un nom commun";
    case TNounChange::CodeInName:
        return "code écrit dans la colonne du nom";
    case TNounChange::None:
        break;
    }
    return {};
}

std::vector<TSuggestion> OtherLines(std::string_view sSingular) {
    std::vector<TSuggestion> aLines;
    if (const std::string sEntry = NotedIrregularEntry(sSingular); !sEntry.empty())
        aLines.push_back(Coded(sEntry, 'I'));
    if (TSuggestion spelled = SpellingSuggestion(sSingular); spelled.Kind != 0)
        aLines.push_back(std::move(spelled));
    return aLines;
}
