// The kind codes of a noun list, each written once: the code, what it means
// to a teacher, its rule as the plurals are explained, and its place among
// the codes a teacher is offered. The rules, the checker's messages and usage
// and the editor's chooser all read this table. Nothing here uses Qt.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

struct TKindCode {
    char Code;
    // Its place in the editor's chooser, where the codes of the endings come
    // before those of the tables.
    int Offered;
    // What it means, in French ("régulier : + s"); "{endings}" stands for
    // the endings that its rule reads.
    std::string_view Meaning;
    // How a list of plurals names its rule ("règle générale : + s"); empty
    // where the rule is named by the ending or the table that gave the plural.
    std::string_view RuleText;
    // The heading of its nouns in an answer key, in a grammar book's words;
    // empty where the ending or the table that gave the plural names them.
    std::string_view Heading;
    // For a code that follows another's rule and accepts the noun + s too.
    char Like = '\0';
};

// In the order in which the rules and the checker's messages name them.
inline constexpr std::array<TKindCode, 8> aKindCodes = {{
    {'-', 0, "régulier\u00A0: + s", "règle générale\u00A0: + s", "Noms qui prennent un s"},
    {'N', 6, "nom propre\u00A0: invariable, sauf ceux de la table", "nom propre\u00A0: invariable",
     "Noms propres qui ne changent pas"},
    {'I', 4, "irrégulier, de la table du programme", "table des pluriels irréguliers",
     "Pluriels irréguliers"},
    {'i', 5, "comme I, et le nom + s accepté aussi", "", "Deux pluriels admis", 'I'},
    {'R', 1, "en {endings}\u00A0: invariable\u00A0; en -eau\u00A0: + x", "", ""},
    {'L', 2, "en {endings}, avec les exceptions des tables", "", ""},
    {'l', 3, "comme L, et le nom + s accepté aussi", "", "Deux pluriels admis", 'L'},
    // Its line gives the plural: the rule is the teacher's.
    {'=', 7, "pluriel donné par l'enseignant, écrit après le code", "",
     "Pluriels donnés par l'enseignant"},
}};

// The row of cKind; null for a byte that names no rule.
constexpr const TKindCode* FindKindCode(char cKind) {
    for (const TKindCode& code : aKindCodes)
        if (code.Code == cKind)
            return &code;
    return nullptr;
}

// Each place in the chooser is one code's.
constexpr bool EachPlaceOnce() {
    for (std::size_t iPlace = 0; iPlace < aKindCodes.size(); ++iPlace)
        if (std::count_if(aKindCodes.begin(), aKindCodes.end(), [iPlace](const TKindCode& code) {
                return code.Offered == int(iPlace);
            }) != 1)
            return false;
    return true;
}
static_assert(EachPlaceOnce(), "the codes' places in the chooser are 0, 1, ... each once");

// Every code that names a rule, in the order a teacher is offered them.
constexpr std::array<char, aKindCodes.size()> OfferedKinds() {
    std::array<const TKindCode*, aKindCodes.size()> aRows{};
    for (std::size_t i = 0; i < aKindCodes.size(); ++i)
        aRows[i] = &aKindCodes[i];
    std::sort(aRows.begin(), aRows.end(),
              [](const TKindCode* a, const TKindCode* b) { return a->Offered < b->Offered; });
    std::array<char, aKindCodes.size()> aKinds{};
    for (std::size_t i = 0; i < aRows.size(); ++i)
        aKinds[i] = aRows[i]->Code;
    return aKinds;
}

// The codes as the checker names them: "- N I i R L l =".
std::string KindCodesText();
