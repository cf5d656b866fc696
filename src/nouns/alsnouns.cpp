/*
 * Answers by exact search in a fixed word list whether a noun in -al is one of those listed here
 * as taking -als.
 */
#include "alsnouns.h"

#include <algorithm>
#include <array>

namespace {

// Sorted, for the binary search; the words of the table of "L" are not here.
constexpr std::array<std::string_view, 48> aAlsNouns = {
    "barbital",      "cantal",    "captal",    "caracal",         "chloral",
    "choral",        "copal",     "corral",    "dispersal",       "emmental",
    "emmenthal",     "final",     "floréal",   "furfural",        "gal",
    "galgal",        "gardénal",  "gavial",    "gayal",           "germinal",
    "goal",          "joual",     "kraal",     "minerval",        "mistral",
    "morfal",        "narval",    "nopal",     "penthiobarbital", "penthotal",
    "phénobarbital", "pipéronal", "prairial",  "quetzal",         "revival",
    "rial",          "rital",     "rorqual",   "salicional",      "santal",
    "sial",          "sisal",     "spiritual", "tagal",           "tergal",
    "tincal",        "trial",     "véronal"};

} // namespace

// Bytes are compared as they are, so "Narval" with a capital or "veronal" without its accent is
// not found.
bool TakesAls(std::string_view sBare) {
    // A binary search can miss words in an unsorted array; a word inserted out of byte order stops
    // the build instead.
    static_assert(std::is_sorted(aAlsNouns.begin(), aAlsNouns.end()));
    return std::binary_search(aAlsNouns.begin(), aAlsNouns.end(), sBare);
}
