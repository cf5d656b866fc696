// What a dictionary's own analysis says of a word: of which word it is a form
// (its stem), whether a common or a proper noun, singular or plural, and its
// gender. Asking
// only whether a word exists lets "finaux" pass for a plural of "final"
// although the dictionary knows it as an adjective's, and "taux" for one of
// "tau" although it is a noun of its own. Nothing here uses Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TWordAnalysis {
    enum class TPart { CommonNoun, ProperNoun, Other };
    enum class TNumber { Unknown, Singular, Plural, Invariable };
    // Both for a noun of either gender (un ou une artiste).
    enum class TGender { Unknown, Masculine, Feminine, Both };
    std::string Stem;
    TPart Part = TPart::Other;
    TNumber Number = TNumber::Unknown;
    TGender Gender = TGender::Unknown;
    bool operator==(const TWordAnalysis&) const = default;
};

// One analysis in Hunspell's notation, " st:cheval po:nom is:mas is:pl": the
// fields in any order, those it does not use ignored; "is:epi" is both genders.
TWordAnalysis ReadHunspellAnalysis(std::string_view sFields);
