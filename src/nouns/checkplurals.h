// How the exercise will judge each noun of a list: the plurals it accepts and,
// in French for a teacher, the rule that gave them. Everything is read off
// GetPlural itself, so what is shown can never drift from what is judged.
// Nothing here uses Qt.
#pragma once

#include "nounanalysis.h"
#include "nounlinefree.h"
#include "nounlist.h"
#include "pluraltables.h"

#include <string>
#include <string_view>
#include <vector>

struct TPluralReading {
    std::string Plural, Plural2; // as NounPlurals gives them
    std::string Rule; // "-al → -aux", "exception de la table -al", ...; empty without a plural
    // The nouns of the rule as a grammar book heads them: "Noms en -al qui
    // prennent un s", "Deux pluriels admis"; empty without a plural.
    std::string Heading;
    TWordTable Table; // the table whose entry gave the plural
};

// For "=", the plurals that the analysis has of its line.
TPluralReading ReadPlural(const TNounAnalysis& noun);

// The table that holds sSingular, whatever its code: for a word that is not
// the noun at hand (a table's entry, another spelling), which has its analysis.
TWordTable TableOf(std::string_view sSingular);

// The code whose rule reads the table: "I", "N" or "L"; '\0' for none.
char CodeOfTable(TWordTable table);

// How a teacher names the table: "la table -ou", "la table des pluriels irréguliers".
std::string TableName(TWordTable table);

// A name that PluralLine gives a rule, and what a list of the names says
// after it: "(et -eu, -ou, -al, -ail)" behind the exceptions of the first
// ending's table, which stand for those of every ending.
struct TRuleName {
    std::string Text;
    std::string After;
};

// Every name that PluralLine gives a rule, each once, in the order in which a
// teacher is offered the codes; the codes that accept the noun + s too add
// AlsoWithSName() to it.
std::vector<TRuleName> PluralRuleNames();
std::string_view AlsoWithSName();

// Why the kind code gives no plural, for a code that names a rule; for "=",
// why the plurals of its line are refused.
std::string NoPluralReason(const TNounAnalysis& noun);

// The plurals the exercise accepts as a list of them shows them: "chevaux",
// "aulx ou ails"; empty without a plural.
std::string PluralsText(std::string_view sPlural, std::string_view sPlural2);

// One line of plurinoms-check --plurals: "cheval → chevaux (-al → -aux)",
// "ripou → ripoux ou ripous (exception de la table -ou, et + s)",
// "aïeul → aïeux ou aïeuls (pluriels donnés)".
std::string PluralLine(const TNoun& noun, const TGivenPlural* pGiven = nullptr);

// s as it can be printed: the bytes that are not well-formed UTF-8 as \xHH.
std::string Shown(std::string_view s);

// Shown(s) between guillemets, as the checks quote a noun: « s ».
std::string QuotedShown(std::string_view s);

// The first plural that GetPlural gives sSingular with the code cKind; empty
// when it gives none. For another spelling of a noun: the noun itself has its
// analysis.
std::string PluralOf(std::string_view sSingular, char cKind);
