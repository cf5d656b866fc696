// A second opinion on a noun's code, from a dictionary of French words: the
// checks of how a line is written cannot tell a wrong code that still forms a
// plural (cheval with "-" gives chevals), but a dictionary does not know
// chevals. The dictionary itself is given from outside, so that the noun
// library needs none. Nothing here uses Qt.
#pragma once

#include "nounanalysis.h"
#include "nounlinefree.h"
#include "nounlist.h"
#include "wordanalysis.h"

#include <string>
#include <string_view>
#include <vector>

// The words a dictionary knows, in UTF-8, and what it knows of them.
class TWordLookup {
public:
    virtual ~TWordLookup() = default;
    virtual bool Knows(std::string_view sWord) const = 0;
    // Whether the dictionary analyses its words; one that does not (a plain
    // word list) is asked only whether it knows a word.
    virtual bool Analyzes() const { return false; }
    // Each reading of sWord: empty for a word it does not know.
    virtual std::vector<TWordAnalysis> Analyses(std::string_view /*sWord*/) const { return {}; }
};

// A remark on a noun: its message, in French, without the file and the line,
// and the code whose plural the dictionary knows, if one does.
struct TRemark {
    std::string Text; // empty: no remark
    char SuggestedKind = 0;
    std::string SuggestedPlural;
};

// The remark on a noun not coded N whose first accepted plural the dictionary
// does not know: « bijous » n'est pas dans le dictionnaire français ; avec le
// code L, le pluriel serait « bijoux ». A note in parentheses stays out of the
// look-up (the rules build the plural from the bare word); a compound is looked
// up whole. No remark for a noun without a plural or that is not UTF-8: those
// are problems already. For "=", the plurals that its line gives are looked
// up, word by word, and no other code is offered.
TRemark DictionaryRemark(const TNounAnalysis& noun, const TWordLookup& dictionary);
