#include "checkremark.h"

#include "checkplurals.h"
#include "french.h"
#include "plural.h"
#include "utf8.h"

#include <algorithm>
#include <vector>

namespace {

// The codes that may mend a wrong one, in the order they are offered: R before
// L, which gives nouns in -eau the same plural. The codes i and l give the same
// first plural as I and L.
constexpr std::string_view sOtherCodes = "-RLI";

// Whether the dictionary knows every word of sPlural: a teacher gives the
// plural of a compound, pommes de terre, whose words it knows one by one.
bool KnowsEveryWord(const TWordLookup& dictionary, std::string_view sPlural) {
    for (std::size_t i = 0; i <= sPlural.size();) {
        const std::size_t iEnd = std::min(sPlural.find(' ', i), sPlural.size());
        if (iEnd > i && !dictionary.Knows(sPlural.substr(i, iEnd - i)))
            return false;
        i = iEnd + 1;
    }
    return true;
}

// The remark on the plurals that the teacher gives: those the dictionary
// does not know, with no other code to offer.
TRemark GivenRemark(const TGivenPlural& given, const TWordLookup& dictionary) {
    TRemark remark;
    std::vector<std::string> aUnknown;
    if (!KnowsEveryWord(dictionary, given.Plural))
        aUnknown.push_back(Quoted(given.Plural));
    if (given.Plural2 != given.Plural && !KnowsEveryWord(dictionary, given.Plural2))
        aUnknown.push_back(Quoted(given.Plural2));
    if (aUnknown.size() == 1)
        remark.Text = aUnknown[0] + " n'est pas dans le dictionnaire français";
    else if (aUnknown.size() == 2)
        remark.Text =
            aUnknown[0] + " et " + aUnknown[1] + " ne sont pas dans le dictionnaire français";
    return remark;
}

} // namespace

TRemark DictionaryRemark(const TNounAnalysis& noun, const TWordLookup& dictionary) {
    TRemark remark;
    if (noun.Kind() == 'N' || !UTF8Valid(noun.Singular()))
        return remark;
    if (noun.Kind() == cGivenKind) {
        const TGivenPlural* pGiven = noun.Given();
        return pGiven && pGiven->Taken() ? GivenRemark(*pGiven, dictionary) : remark;
    }
    const std::string sPlural = noun.Plural();
    if (sPlural.empty() || dictionary.Knows(sPlural))
        return remark;
    remark.Text = Quoted(sPlural) + " n'est pas dans le dictionnaire français";
    for (const char cKind : sOtherCodes) {
        const std::string sOther = noun.PluralBy(cKind);
        if (sOther.empty() || sOther == sPlural || !dictionary.Knows(sOther))
            continue;
        remark.SuggestedKind = cKind;
        remark.SuggestedPlural = sOther;
        remark.Text += "\u00A0; avec le code " + std::string(1, cKind) + ", le pluriel serait " +
                       Quoted(sOther);
        return remark;
    }
    remark.Text += ", ni le pluriel qu'un autre code donnerait";
    return remark;
}
