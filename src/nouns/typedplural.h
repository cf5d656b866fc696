// A plural typed where a list wants the singular (chevaux, hiboux, Duponts):
// the rules would take it for an invariable noun and judge a learner on it.
// Recognised once, here, for the suggestion, the checker and the editor:
// through the dictionary's analysis where there is one, and by the word
// tables read backwards (the plural a table gives is known). Nothing here
// uses Qt.
#pragma once

#include "checkremark.h"

#include <string>
#include <string_view>

// The singular of which sWord is the plural, as a list line writes it (a table
// entry with its note: "cieux" gives "ciel (paradis)"); empty when sWord is
// not recognised as a plural, or is a noun of its own.
std::string SingularOfTyped(std::string_view sWord, const TWordLookup* pDictionary);
