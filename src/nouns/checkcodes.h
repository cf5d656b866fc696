// The checks of a noun's kind code: a code that names no rule, a code that
// forms no plural, and codes that form one that French does not give. Each
// gives the message of one problem, in French, without the file and the line,
// or an empty string. Nothing here uses Qt.
#pragma once

#include "checkremark.h"
#include "findingsreader.h"
#include "nounanalysis.h"
#include "nounlinefree.h"
#include "nounlist.h"

#include <string>
#include <string_view>

// The code at character 31 of sLine names no rule: what it is instead (a
// blank, with the code further on if there is one; a dash of a word
// processor; an unknown letter), with a hint for the checker's reader when
// tabs fill the noun field.
std::string UnknownCodeProblem(std::string_view sLine,
                               TFindingsReader reader = TFindingsReader::Checker);

// A line with fewer than 31 characters, which carries no code at all: a noun
// to give a code, or a line of blanks to delete.
std::string ShortLineProblem(std::string_view sLine,
                             TFindingsReader reader = TFindingsReader::Checker);

// A line of blanks alone, which the loader reads as a noun line.
std::string BlankLineProblem();

// A noun line whose noun field is empty.
std::string EmptyNounProblem();

// The noun as typed is the plural of another (chevaux, yeux, bijoux): the line
// that writes that noun, with its code, as the suggestion gives it; empty when
// the noun is not recognised as a plural.
std::string TypedPluralProblem(std::string_view sNoun, const TWordLookup* pDictionary);

// The code names a rule that gives this noun no plural, or is "=" on a line
// whose plurals are refused: the exercise would leave it out.
std::string NoPluralProblem(const TNounAnalysis& noun);

// Code "-" where the ending or a word table asks for another code: the plural
// then loads, but it is not the one French gives, or the noun drops out of an
// exercise without the regular nouns.
std::string RegularCodeProblem(const TNounAnalysis& noun);

// A note in parentheses that takes a noun out of the word table that holds its
// bare word (chou (légume) gives chous, where the table gives choux), unless
// the list accepts the table's plural too, or holds the bare word as a noun of
// its own (travail beside travail (ferrage): two senses, two plurals).
std::string TableNoteProblem(const TNounAnalysis& noun, bool bBareWordListed);
