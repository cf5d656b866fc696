/*
 * Finds the singular behind a typed plural by trying the dictionary first, when there is one, and
 * then the word tables. Each step returns an empty string to pass the word on.
 */
#include "typedplural.h"

#include "capital.h"
#include "checkplurals.h"
#include "dictionarynouns.h"
#include "plural.h"

namespace {

// The table entry whose plural is sWord.
std::string TableSingular(std::string_view sWord) {
    // Forms each entry's plural with its table's code and compares: "yeux" leads back to "oeil".
    // The first match wins.
    for (const std::string_view sEntry : TableEntries())
        if (BareWord(sEntry) != sWord && PluralOf(sEntry, CodeOfTable(TableOf(sEntry))) == sWord)
            return std::string(sEntry);
    return {};
}

// A surname or a place with an s that the dictionary knows without it.
std::string NameSingular(const TWordLookup& dictionary, std::string_view sWord) {
    if (!StartsWithCapital(sWord) || !sWord.ends_with('s') || dictionary.Knows(sWord))
        return {};
    // The final s is one ASCII byte, so cutting it cannot split a UTF-8 character.
    const std::string_view sName = sWord.substr(0, sWord.size() - 1);
    return IsName(dictionary, sName) ? std::string(sName) : std::string();
}

} // namespace

std::string SingularOfTyped(std::string_view sWord, const TWordLookup* pDictionary) {
    if (pDictionary) {
        // Must come first, so that a noun in its own right is not turned into another's singular.
        if (IsOwnNoun(*pDictionary, sWord))
            return {};
        if (std::string s = DictionarySingular(*pDictionary, sWord); !s.empty())
            return s;
        if (std::string s = NameSingular(*pDictionary, sWord); !s.empty())
            return s;
    }
    return TableSingular(sWord);
}
