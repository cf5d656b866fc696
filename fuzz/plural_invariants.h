// The invariants of GetPlural that hold for every noun, whatever its bytes.
#pragma once

#include "fuzz_check.h"
#include "kindcodes.h"
#include "nounanalysis.h"
#include "nouns.h"

#include <string>

inline void CheckPluralInvariants(const TNoun& noun) {
    // Outputs hold something beforehand: GetPlural must empty them first.
    std::string sPlural = "left over", sPlural2 = "left over";
    GetPlural(noun, sPlural, sPlural2);
    const std::string sBare(BareWord(noun.Singular));
    FUZZ_CHECK(noun.Singular.compare(0, sBare.size(), sBare) == 0);
    if (noun.Kind == '-')
        FUZZ_CHECK(sPlural == sBare + "s");
    if (!KindHasRule(noun.Kind))
        FUZZ_CHECK(sPlural.empty() && sPlural2.empty());
    if (!sPlural.empty())
        FUZZ_CHECK(!sPlural2.empty());
    FUZZ_CHECK(HasPlural(noun) == !sPlural.empty());
    // The analysis answers whether each code gives a plural as forming it does.
    const TNounAnalysis analysis(noun.Singular);
    for (const TKindCode& code : aKindCodes)
        FUZZ_CHECK(analysis.HasPluralBy(code.Code) == !analysis.PluralBy(code.Code).empty());
    // Only "l", and "i" once its table has given a plural, add the noun with "s".
    if (noun.Kind == 'l' || (noun.Kind == 'i' && !sPlural.empty()))
        FUZZ_CHECK(sPlural2 == sBare + "s");
    else
        FUZZ_CHECK(sPlural2 == sPlural);
}
