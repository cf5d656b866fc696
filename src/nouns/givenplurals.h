// The plurals that the "=" lines of a list give, kept beside the noun list:
// the loader fills them as it reads the lines, so a TNoun keeps its two
// fields, and a list without such lines holds none and loads as before. One
// function gives the plurals of a noun, the given ones for "=" and those of
// GetPlural for every other code: the drill, the checker, the list editor,
// the lessons and the sheets all read it. Nothing here uses Qt.
#pragma once

#include "nounlinefree.h"
#include "nounlist.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The given plurals of a list, by the index of their noun in its TNouns:
// only the "=" nouns have one, so the list is sparse.
class TGivenPlurals {
public:
    void Clear() { aEntries.clear(); }
    bool Empty() const { return aEntries.empty(); }
    std::size_t Size() const { return aEntries.size(); }

    // Adds the plurals of noun iNoun; the nouns come in the order of the
    // list, each once.
    void Add(std::int32_t iNoun, TGivenPlural given) {
        aEntries.emplace_back(iNoun, std::move(given));
    }

    // The plurals of noun iNoun, or nullptr when it has none given.
    const TGivenPlural* Find(std::int32_t iNoun) const {
        if (aEntries.empty())
            return nullptr; // the list of almost every class: decided at once
        const auto it =
            std::lower_bound(aEntries.begin(), aEntries.end(), iNoun,
                             [](const TEntry& entry, std::int32_t i) { return entry.first < i; });
        return it != aEntries.end() && it->first == iNoun ? &it->second : nullptr;
    }

    bool operator==(const TGivenPlurals&) const = default;

private:
    using TEntry = std::pair<std::int32_t, TGivenPlural>;
    std::vector<TEntry> aEntries; // in the order of the nouns
};

// The plurals that the exercise accepts for noun, both emptied first: for
// "=" those that pGiven holds (none without it, or when its line is
// refused), for any other code those of GetPlural.
void NounPlurals(const TNoun& noun, const TGivenPlural* pGiven, std::string& sPlural,
                 std::string& sPlural2);

// The same for noun i of a list with its given plurals.
void NounPlurals(const TNouns& aNouns, const TGivenPlurals& aGiven, std::size_t i,
                 std::string& sPlural, std::string& sPlural2);

// Whether NounPlurals gives noun a plural, without forming one.
bool NounHasPlural(const TNoun& noun, const TGivenPlural* pGiven);

// Reads one noun line into noun, as ParseNounLine does, and into given what
// an "=" line gives (a default TGivenPlural for any other code). Returns
// false for a line without a kind code, leaving both untouched.
bool ParseNounLine(std::string_view sLine, TNoun& noun, TGivenPlural& given);
