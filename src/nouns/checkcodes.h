// The checks of a noun's kind code: a code that names no rule, a code that
// forms no plural, and codes that form one that French does not give. Each
// gives the message of one problem, in French, without the file and the line,
// or an empty string. Nothing here uses Qt.
#pragma once

#include "nounanalysis.h"
#include "nounlinefree.h"
#include "nounlist.h"

#include <string>
#include <string_view>

// The code at character 31 of sLine names no rule: what it is instead (a
// blank, a dash of a word processor, an unknown letter), with a hint when tabs
// fill the noun field.
std::string UnknownCodeProblem(std::string_view sLine);

// A line with fewer than 31 characters, which carries no code at all.
std::string ShortLineProblem(std::string_view sLine);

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
