#include "checkremark.h"

#include "checkplurals.h"
#include "french.h"
#include "plural.h"
#include "utf8.h"

namespace {

// The codes that may mend a wrong one, in the order they are offered: R before
// L, which gives nouns in -eau the same plural. The codes i and l give the same
// first plural as I and L.
constexpr std::string_view sOtherCodes = "-RLI";

} // namespace

TRemark DictionaryRemark(const TNoun& noun, const TWordLookup& dictionary) {
    TRemark remark;
    if (noun.Kind == 'N' || !UTF8Valid(noun.Singular))
        return remark;
    const std::string sPlural = PluralOf(noun.Singular, noun.Kind);
    if (sPlural.empty() || dictionary.Knows(sPlural))
        return remark;
    remark.Text = Quoted(sPlural) + " n'est pas dans le dictionnaire français";
    for (const char cKind : sOtherCodes) {
        const std::string sOther = PluralOf(noun.Singular, cKind);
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
