// What the plural rules know of one noun, worked out once: its bare word, the
// row of the ending that the rules of "L" follow, what the rule of "R" reads,
// the word table that holds it, the plurals that its line gives for "=", and
// the plurals that each code gives it. GetPlural and NounPlurals, the checks,
// the list editor's columns and the printed key all read it. The rules read
// the noun as RulesSpelling() writes it (œ as oe), and the plurals keep the
// noun's own letters. It refers to the noun's bytes and given plurals, which
// must outlive it. Nothing here uses Qt.
#pragma once

#include "nounlinefree.h"
#include "nounlist.h"
#include "pluraltables.h"

#include <string>
#include <string_view>
#include <vector>

// A word table of the plural rules, as far as a noun's whole Singular shows:
// the irregular pairs, the proper nouns that take s, or an ending's table.
enum class TTableKind { None, Irregular, ProperS, Ending };
struct TWordTable {
    TTableKind Kind = TTableKind::None;
    const TEndingRule* Ending = nullptr; // for TTableKind::Ending: the row whose table it is
    bool operator==(const TWordTable&) const = default;
};

// s as the rules read it, in every table lookup and every ending test: the
// ligatures œ, æ, Œ, Æ as the two letters oe, ae, Oe, Ae, which the tables
// write; empty when s has none. Each takes two bytes either way, so that a
// byte of s is the byte of the same place in its spelling.
std::string RulesSpelling(std::string_view s);

// The plural of pair for sSingular, a noun that the rules read as the pair's
// singular: the letters that the pair's plural shares with its singular are
// the noun's own (oeil gives yeux to œil, a pair foetus, foeti would give
// fœti to fœtus).
std::string PairPluralFor(std::string_view sSingular, const TPluralPair& pair);

class TNounAnalysis {
public:
    // The noun sSingular with the code cKind; '\0' for a noun looked at
    // without one (the code to suggest, the table that holds it). pGiven:
    // what its line gives, kept for "=" alone.
    explicit TNounAnalysis(std::string_view sSingular, char cKind = '\0',
                           const TGivenPlural* pGiven = nullptr);
    // As a string_view is made from a string: the noun must outlive it.
    TNounAnalysis(const TNoun& noun, const TGivenPlural* pGiven = nullptr)
        : TNounAnalysis(noun.Singular, noun.Kind, pGiven) {}

    std::string_view Singular() const { return sSingular; }
    char Kind() const { return cKind; }
    // The plurals that the line gives for "="; null for another line.
    const TGivenPlural* Given() const { return pGiven; }
    // The same noun with another code.
    TNounAnalysis WithKind(char cOtherKind) const;

    // The noun up to the first space that is directly followed by "(".
    std::string_view Bare() const { return sSingular.substr(0, iBareBytes); }
    // The row of the bare word's ending that the rules of "L" and "l" follow;
    // null when it has none of them.
    const TEndingRule* Ending() const { return pEnding; }
    // Whether the noun is in the table of that ending.
    bool InEndingTable() const { return bInEndingTable; }
    // Whether the rule of "R" keeps the bare word as it is (-s, -x, -z), and
    // whether it gives it an x (-eau).
    bool KeptByR() const { return bKeptByR; }
    bool EauForR() const { return bEauForR; }
    // The table that holds the whole Singular, whatever the code.
    TWordTable Table() const;

    // The plurals that the code cKind gives the noun, both emptied first: the
    // plural empty when the code gives none, the second plural equal to it
    // unless the code accepts the noun with "s" as well.
    void Plurals(char cOtherKind, std::string& sPlural, std::string& sPlural2) const;
    // Those of the noun's own code.
    void Plurals(std::string& sPlural, std::string& sPlural2) const {
        Plurals(cKind, sPlural, sPlural2);
    }
    // The first of them; empty when the code gives none.
    std::string PluralBy(char cOtherKind) const;
    std::string Plural() const { return PluralBy(cKind); }
    // Whether the code gives a plural, without forming it.
    bool HasPluralBy(char cOtherKind) const;

    // What the rule of the bare word's ending gives a noun that is not in
    // its table (-aux for -al, -x for -au and -eu, -s for -ou and -ail); the
    // bare word with s when it has none of the endings.
    std::string EndingRulePlural() const;
    // The two plurals that the row of the ending forms, by its rule and for
    // the nouns of its table ("chevaux", "chevals"); none without an ending.
    std::vector<std::string> EndingRowPlurals() const;

private:
    std::string EndingPlural() const;
    std::string Formed(const TEndingPlural& plural) const;

    // The Singular as the rules read it; the bare word is its start.
    std::string_view Spelled() const { return sSpelled.empty() ? sSingular : sSpelled; }

    std::string_view sSingular;
    char cKind;
    const TGivenPlural* pGiven;
    std::string sSpelled; // empty when the rules read the noun as it is written
    std::size_t iBareBytes = 0;
    const TEndingRule* pEnding = nullptr;
    bool bInEndingTable = false;
    bool bKeptByR = false;
    bool bEauForR = false;
    const TPluralPair* pIrregular = nullptr; // the pair of the irregular table, if any
    bool bProperS = false;
};
