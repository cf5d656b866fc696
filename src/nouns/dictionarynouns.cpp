/*
 * Answers questions about one spelling by scanning the analyses that the dictionary returns for
 * it. A spelling can have several analyses, and a single fitting one is enough for a yes; only
 * DictionarySingular depends on their order, as it returns the first that fits. IsPluralOf and
 * IsOwnNoun fall back on Knows when the dictionary has no analysis, while NounGender then gives
 * Unknown.
 */
#include "dictionarynouns.h"

#include "plural.h"

#include <algorithm>

namespace {

using TPart = TWordAnalysis::TPart;
using TNumber = TWordAnalysis::TNumber;

bool IsNoun(const TWordAnalysis& analysis) {
    return analysis.Part != TPart::Other;
}

} // namespace

bool IsPluralOf(const TWordLookup& dictionary, std::string_view sPlural,
                std::string_view sSingular) {
    if (!dictionary.Analyzes())
        return dictionary.Knows(sPlural);
    const auto aAnalyses = dictionary.Analyses(sPlural);
    return std::any_of(aAnalyses.begin(), aAnalyses.end(), [&](const TWordAnalysis& analysis) {
        // Stems are compared byte for byte, so case and accents count.
        if (!IsNoun(analysis) || analysis.Stem != sSingular)
            return false;
        if (analysis.Number == TNumber::Plural)
            return true;
        // An invariable noun, or one the dictionary gives no number, is its own plural.
        return sPlural == sSingular && analysis.Number != TNumber::Singular;
    });
}

bool IsOwnNoun(const TWordLookup& dictionary, std::string_view sWord) {
    if (!dictionary.Analyzes())
        return dictionary.Knows(sWord);
    const auto aAnalyses = dictionary.Analyses(sWord);
    return std::any_of(aAnalyses.begin(), aAnalyses.end(), [&](const TWordAnalysis& analysis) {
        // A noun without a number passes too; "chevaux" fails because its stem is "cheval".
        return IsNoun(analysis) && analysis.Stem == sWord && analysis.Number != TNumber::Plural;
    });
}

bool IsName(const TWordLookup& dictionary, std::string_view sWord) {
    const auto aAnalyses = dictionary.Analyses(sWord);
    return std::any_of(aAnalyses.begin(), aAnalyses.end(), [&](const TWordAnalysis& analysis) {
        // Part does not have to be a name: the exact stem does the sorting, as "Pomme" differs
        // from a stem "pomme".
        return analysis.Stem == sWord && IsNoun(analysis);
    });
}

std::string DictionarySingular(const TWordLookup& dictionary, std::string_view sWord) {
    if (IsOwnNoun(dictionary, sWord))
        return {};
    // With the stems "bourbon" and "Bourbon" in that order, the first pass skips "bourbon" and
    // returns "Bourbon"; the second pass takes whatever stem is left.
    const auto aAnalyses = dictionary.Analyses(sWord);
    // A stem with the word's own first letter first: "Bourbons" is the
    // family's before it is the whisky's.
    for (const bool bSameFirst : {true, false})
        for (const TWordAnalysis& analysis : aAnalyses)
            if (IsNoun(analysis) && analysis.Number == TNumber::Plural && !analysis.Stem.empty() &&
                analysis.Stem != sWord && (!bSameFirst || analysis.Stem[0] == sWord[0]))
                return analysis.Stem;
    return {};
}

TWordAnalysis::TGender NounGender(const TWordLookup& dictionary, std::string_view sSingular) {
    using TGender = TWordAnalysis::TGender;
    if (!dictionary.Analyzes())
        return TGender::Unknown;
    std::string_view sWord = BareWord(sSingular);
    // Without a space, find gives npos and substr keeps the whole word.
    sWord = sWord.substr(0, sWord.find(' '));
    bool bMasculine = false, bFeminine = false;
    for (const TWordAnalysis& analysis : dictionary.Analyses(sWord)) {
        // "Paris" is read as the plural of "pari" too.
        if (!IsNoun(analysis) || analysis.Number == TNumber::Plural)
            continue;
        // The flags add up over the analyses, so one masculine and one feminine reading end as
        // Both; an unknown gender sets neither.
        bMasculine =
            bMasculine || analysis.Gender == TGender::Masculine || analysis.Gender == TGender::Both;
        bFeminine =
            bFeminine || analysis.Gender == TGender::Feminine || analysis.Gender == TGender::Both;
    }
    if (bMasculine && bFeminine)
        return TGender::Both;
    return bMasculine ? TGender::Masculine : bFeminine ? TGender::Feminine : TGender::Unknown;
}
