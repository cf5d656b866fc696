// The word tables of the plural rules and the rows of the endings, each
// written once: GetPlural forms the plurals from them, and the texts that
// explain a plural, name a table or an ending, and the groups a list is
// filtered by are derived from them, so that an ending is one row. Nothing
// here uses Qt.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

struct TPluralPair {
    std::string_view Singular;
    std::string_view Plural;
};

inline constexpr std::array<TPluralPair, 8> IrregularPlurals = {{
    {"oeil", "yeux"},
    {"aïeul", "aïeux"},
    {"ail", "aulx"},
    {"ciel (paradis)", "cieux"},
    {"maximum", "maxima"},
    {"minimum", "minima"},
    {"erratum", "errata"},
    {"scenario", "scenarii"},
}};

// The entries of the table above whose noun + s is current French too
// (maximums beside maxima): the code i, which accepts both, is theirs, and a
// check that names their code names it.
inline constexpr std::array<std::string_view, 5> IrregularAlsoWithS = {"aïeul", "ail", "erratum",
                                                                       "maximum", "minimum"};

inline constexpr std::array<std::string_view, 2> AuPluralS = {"landau", "sarrau"};

inline constexpr std::array<std::string_view, 5> EuPluralS = {"bleu", "pneu", "émeu", "enfeu",
                                                              "lieu (poisson)"};

inline constexpr std::array<std::string_view, 8> OuPluralX = {"bijou", "caillou", "chou", "genou",
                                                              "hibou", "joujou",  "pou",  "ripou"};

inline constexpr std::array<std::string_view, 17> AlPluralS = {
    "aval",       "bal",      "cal",     "carnaval",        "chacal",
    "cérémonial", "festival", "pal",     "régal",           "serval",
    "étal",       "val",      "récital", "final (musique)", "choral (musique)",
    "idéal",      "chenal"};

inline constexpr std::array<std::string_view, 10> AilPluralAux = {
    "bail",      "corail",  "émail",   "fermail", "gemmail",
    "soupirail", "travail", "vantail", "ventail", "vitrail"};

inline constexpr std::array<std::string_view, 6> ProperPluralS = {
    "Amérique (nord et sud)", "Bourbon (famille)",           "César (famille)",
    "Corée (nord et sud)",    "Einstein (métaphoriquement)", "Gracque (famille)"};

// The groups by which a list is filtered, in the order a teacher is offered
// them: the endings by the bare word, the proper and the irregular nouns by
// their code.
enum class TNounGroup { Al, Ail, Au, Eu, Ou, SXZ, Proper, Irregular };

// A plural formed from a bare word: what it adds, to the word or to the word
// without the letters of its ending.
struct TEndingPlural {
    std::string_view Adds;
    bool DropsEnding = false;
};

// An ending of the rules of kinds "L" and "l": its letters, the plural of its
// rule, its table of the nouns that take the other plural, and the group of
// the nouns that have it. The letters are ASCII, and an ASCII byte is always
// a character of its own, so a word that ends with their bytes ends with
// them as characters.
struct TEndingRule {
    std::string_view Letters;
    TEndingPlural Rule;
    std::span<const std::string_view> Table;
    TEndingPlural TablePlural;
    TNounGroup Group;
    // A longer ending that the row takes in and that the rule's text names
    // apart: "-eau → -eaux" for a word in -eau.
    std::string_view Within = {};
};

// The ending that the rule of kind "R" gives an x, and its plural.
inline constexpr std::string_view sEauLetters = "eau";
inline constexpr TEndingPlural EauPlural = {"x"};

// In the order in which the rules try them: a noun in -eau is one in -au.
inline constexpr std::array<TEndingRule, 5> aEndingRules = {{
    {"au", {"x"}, AuPluralS, {"s"}, TNounGroup::Au, sEauLetters},
    {"eu", {"x"}, EuPluralS, {"s"}, TNounGroup::Eu},
    {"ou", {"s"}, OuPluralX, {"x"}, TNounGroup::Ou},
    {"al", {"aux", true}, AlPluralS, {"s"}, TNounGroup::Al},
    {"ail", {"s"}, AilPluralAux, {"aux", true}, TNounGroup::Ail},
}};

// The endings that the rule of kind "R" keeps as they are.
inline constexpr std::array<std::string_view, 3> aInvariableLetters = {"s", "x", "z"};

// sLetters as the rule of plural forms them: "al", {"aux", true} gives "aux".
std::string FormedEnding(std::string_view sLetters, const TEndingPlural& plural);

// A rule as a text names it: "-al → -aux".
std::string EndingRuleName(std::string_view sLetters, const TEndingPlural& plural);

// The endings of the rows of kinds "L" and "l" from the row iFrom on, as a
// text names them, the last one behind sLast: "-au, -eu, -ou, -al, -ail", or
// "-au, -eu, -ou, -al ni par -ail" with sLast " ni par ".
std::string EndingRowsNamed(std::string_view sLast = ", ", std::size_t iFrom = 0);

// The nouns in sLetters that take plural, as a grammar book heads them:
// "Noms en -ou qui prennent un x", "Noms en -al qui font leur pluriel en -aux".
std::string EndingHeading(std::string_view sLetters, const TEndingPlural& plural);

// The endings that kind "R" keeps, the last behind sLast: "-s, -x, -z".
std::string InvariableEndingsNamed(std::string_view sLast = ", ");
