// The line to suggest for a noun that a teacher typed without a code: the noun
// as it should stand, its code, and for the code "=" the plurals to write. One
// function for the checker's --suggest and the list editor. Nothing here uses
// Qt.
#pragma once

#include "checkremark.h"

#include <string>
#include <string_view>
#include <vector>

// What the suggestion changed in the noun as typed.
enum class TNounChange {
    None,
    FromPlural, // a plural typed as the singular: chevaux
    Lowercase,  // a capital on a common noun: Cheval
    CodeInName, // a code typed inside the noun's columns: "cheval<TAB>L"
};

struct TSuggestion {
    std::string Singular; // the noun as it should stand
    char Kind = 0;        // its code; 0 when nothing can be suggested
    // For the code "=": the plurals to write, Plural2 equal to Plural for one.
    std::string Plural, Plural2;
    TNounChange Change = TNounChange::None;
    std::string Typed;   // the noun as typed, when Change is not None
    std::string Failure; // why nothing can be suggested, in French
    bool operator==(const TSuggestion&) const = default;
};

// The suggestion for a noun typed without a code (the trimmed text of a line
// of fewer than 31 characters, or a word of a word list). Without a
// dictionary, the code of the rules and tables alone; with one, the code
// whose plurals the dictionary gives this noun: "l" or "i" where a code gives
// both of its two plurals, "=" with them where no code gives them.
TSuggestion SuggestNoun(std::string_view sTyped, const TWordLookup* pDictionary = nullptr);

// The free part of an "=" line that writes the suggestion's plurals: " p1" or
// " p1 / p2"; empty for any other code.
std::string GivenPluralsText(const TSuggestion& suggestion);

// Why the noun was changed, in French: "pluriel écrit au lieu du singulier",
// "majuscule sur un nom commun", "code écrit dans la colonne du nom".
std::string ChangeReason(TNounChange change);

// The other lines a teacher may want for the noun, after the suggestion: the
// line of a table that holds the noun with a note ("ciel (paradis)" with I),
// and the "=" line with the plural that a school teaches (ciel = cieux /
// ciels).
std::vector<TSuggestion> OtherLines(std::string_view sSingular);
