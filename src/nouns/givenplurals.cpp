#include "givenplurals.h"

#include "listlines.h"
#include "plural.h"

void NounPlurals(const TNoun& noun, const TGivenPlural* pGiven, std::string& sPlural,
                 std::string& sPlural2) {
    if (noun.Kind != cGivenKind) {
        GetPlural(noun, sPlural, sPlural2);
        return;
    }
    sPlural.clear();
    sPlural2.clear();
    if (pGiven && pGiven->Taken()) {
        sPlural = pGiven->Plural;
        sPlural2 = pGiven->Plural2;
    }
}

void NounPlurals(const TNouns& aNouns, const TGivenPlurals& aGiven, std::size_t i,
                 std::string& sPlural, std::string& sPlural2) {
    NounPlurals(aNouns[i], aGiven.Find(std::int32_t(i)), sPlural, sPlural2);
}

bool NounHasPlural(const TNoun& noun, const TGivenPlural* pGiven) {
    if (noun.Kind != cGivenKind)
        return HasPlural(noun);
    return pGiven && pGiven->Taken();
}

bool ParseNounLine(std::string_view sLine, TNoun& noun, TGivenPlural& given) {
    if (!ParseNounLine(sLine, noun))
        return false;
    given = noun.Kind == cGivenKind ? ReadGivenPlural(NounLineFree(sLine)) : TGivenPlural{};
    return true;
}
