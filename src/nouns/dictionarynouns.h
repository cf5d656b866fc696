// The questions the suggestion asks a dictionary about a noun, answered from
// its analysis where it has one, and from whether it knows the word where it
// has none. Nothing here uses Qt.
#pragma once

#include "checkremark.h"

#include <string>
#include <string_view>

// Whether sPlural is a plural of the noun sSingular: a plural whose stem is
// sSingular, or sSingular itself when it is invariable. A dictionary without
// analysis only says that it knows sPlural.
bool IsPluralOf(const TWordLookup& dictionary, std::string_view sPlural,
                std::string_view sSingular);

// Whether the dictionary knows sWord as a noun of its own, common or proper,
// in the singular or invariable ("taux" is one, "chevaux" is not).
bool IsOwnNoun(const TWordLookup& dictionary, std::string_view sWord);

// Whether the dictionary knows sWord as a name (Paris, Dupont, Martin) rather
// than as a common noun written with a capital.
bool IsName(const TWordLookup& dictionary, std::string_view sWord);

// The singular of which sWord is a plural, when the dictionary knows sWord
// only as a plural ("chevaux" gives "cheval", "Bourbons" "Bourbon"); empty
// when sWord is a noun of its own, or no plural it knows.
std::string DictionarySingular(const TWordLookup& dictionary, std::string_view sWord);

// The gender of the noun sSingular as the dictionary's analysis gives it,
// its note left out; for a noun of several words, the first word's (pomme de
// terre). Both when the dictionary knows it in either gender, or as two
// nouns; Unknown when it knows no singular noun of that spelling, or does
// not analyse its words.
TWordAnalysis::TGender NounGender(const TWordLookup& dictionary, std::string_view sSingular);
