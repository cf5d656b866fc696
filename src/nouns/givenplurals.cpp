/*
 * Routes questions about a noun's plurals through a short-lived TNounAnalysis, built from the noun
 * and its given plurals, if any.
 */
#include "givenplurals.h"

#include "listlines.h"
#include "nounanalysis.h"
#include "plural.h"

void NounPlurals(const TNoun& noun, const TGivenPlural* pGiven, std::string& sPlural,
                 std::string& sPlural2) {
    TNounAnalysis(noun, pGiven).Plurals(sPlural, sPlural2);
}

void NounPlurals(const TNouns& aNouns, const TGivenPlurals& aGiven, std::size_t i,
                 std::string& sPlural, std::string& sPlural2) {
    // Find gives nullptr for a noun without given plurals.
    NounPlurals(aNouns[i], aGiven.Find(std::int32_t(i)), sPlural, sPlural2);
}

bool NounHasPlural(const TNoun& noun, const TGivenPlural* pGiven) {
    // The most common kind, decided without the word.
    return noun.Kind == '-' || TNounAnalysis(noun, pGiven).HasPluralBy(noun.Kind);
}

bool ParseNounLine(std::string_view sLine, TNoun& noun, TGivenPlural& given) {
    if (!ParseNounLine(sLine, noun))
        return false;
    // Assigned for other codes too, so a caller reusing the object keeps nothing from an earlier
    // line.
    given = noun.Kind == cGivenKind ? ReadGivenPlural(NounLineFree(sLine)) : TGivenPlural{};
    return true;
}
