// Noun lists for fixtures: the one builder of a noun line, and the lists that
// several tests play with.
#pragma once

#include "nouns.h"

#include <cstdint>
#include <string>
#include <vector>

// A noun line in the file layout: the noun padded with spaces to 30 characters
// (counted as UTF-8 sequences), then the kind code, then sRest (free text, a
// line end, or nothing).
inline std::string NounFileLine(const std::string& sNoun, char cKind,
                                const std::string& sRest = "") {
    std::string s = sNoun;
    for (std::int32_t i = UTF8Length(sNoun); i < iNounFieldChars; ++i)
        s += ' ';
    return s + cKind + sRest;
}

// One noun of a fixture list with the plurals the rules give it.
struct TFixtureNoun {
    std::string sSingular;
    char cKind;
    std::string sPlural;
    std::string sPlural2;
};

// Twelve nouns, three of them regular, three with a second plural.
inline const std::vector<TFixtureNoun>& MixedNouns() {
    static const std::vector<TFixtureNoun> aList = {
        {"chat", '-', "chats", "chats"},
        {"table", '-', "tables", "tables"},
        {"maison", '-', "maisons", "maisons"},
        {"cheval", 'L', "chevaux", "chevaux"},
        {"ail", 'i', "aulx", "ails"},
        {"vantail", 'l', "vantaux", "vantails"},
        {"nez", 'R', "nez", "nez"},
        {"bateau", 'R', "bateaux", "bateaux"},
        {"genou", 'L', "genoux", "genoux"},
        {"oeil", 'I', "yeux", "yeux"},
        {"ciel (paradis)", 'i', "cieux", "ciels"},
        {"Paris", 'N', "Paris", "Paris"},
    };
    return aList;
}

inline const TFixtureNoun* FindFixtureNoun(const std::vector<TFixtureNoun>& aList,
                                           const std::string& sSingular) {
    for (const TFixtureNoun& noun : aList)
        if (noun.sSingular == sSingular)
            return &noun;
    return nullptr;
}

// A whole list file: a comment line, then one LF-ended line per noun.
inline std::string NounFile(const std::vector<TFixtureNoun>& aList) {
    std::string s = "# fixture\n";
    for (const TFixtureNoun& noun : aList)
        s += NounFileLine(noun.sSingular, noun.cKind, "\n");
    return s;
}

// iCount regular nouns "mot1", "mot2", ..., one LF-ended line each.
inline std::string RegularNounFile(int iCount) {
    std::string s;
    for (int i = 1; i <= iCount; ++i)
        s += NounFileLine("mot" + std::to_string(i), '-', "\n");
    return s;
}
