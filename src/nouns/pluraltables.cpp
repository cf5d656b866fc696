/*
 * Builds the texts that name endings and their plurals from the rows of the tables, so a changed
 * row changes the wording too. FormedEnding supplies the plural ending to both the rule names and
 * the headings, while Named joins the lists.
 */
#include "pluraltables.h"

namespace {

template <typename TItems, typename TLetters>
std::string Named(const TItems& aItems, TLetters letters, std::string_view sLast) {
    // sLast stands in for the comma before the last item only; a single item gets no separator and
    // an empty list gives an empty text.
    std::string s;
    for (std::size_t i = 0; i < aItems.size(); ++i) {
        if (i > 0)
            s += i + 1 == aItems.size() ? sLast : std::string_view(", ");
        s += '-';
        s += letters(aItems[i]);
    }
    return s;
}

} // namespace

std::string FormedEnding(std::string_view sLetters, const TEndingPlural& plural) {
    // "ou" with {"s"} keeps its letters and gives "ous"; a dropped ending leaves only what is
    // added.
    std::string s(plural.DropsEnding ? std::string_view() : sLetters);
    s += plural.Adds;
    return s;
}

std::string EndingRuleName(std::string_view sLetters, const TEndingPlural& plural) {
    return "-" + std::string(sLetters) + " → -" + FormedEnding(sLetters, plural);
}

std::string EndingRowsNamed(std::string_view sLast, std::size_t iFrom) {
    // iFrom may not exceed the number of rows, as subspan requires; 3 gives "-al, -ail".
    return Named(
        std::span(aEndingRules).subspan(iFrom), [](const TEndingRule& row) { return row.Letters; },
        sLast);
}

std::string EndingHeading(std::string_view sLetters, const TEndingPlural& plural) {
    const std::string sNouns = "Noms en -" + std::string(sLetters);
    // A letter added is one that the noun takes; more change its ending.
    if (!plural.DropsEnding && plural.Adds.size() == 1)
        return sNouns + " qui prennent un " + std::string(plural.Adds);
    return sNouns + " qui font leur pluriel en -" + FormedEnding(sLetters, plural);
}

std::string InvariableEndingsNamed(std::string_view sLast) {
    return Named(
        aInvariableLetters, [](std::string_view s) { return s; }, sLast);
}
