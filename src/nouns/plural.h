// The plural rules: the plural of a noun from its singular and its kind code,
// as the noun's analysis (nounanalysis.h) forms it from the word tables and
// the endings' rows (pluraltables.h). The rules keep no state. Nothing here
// uses Qt.
#pragma once

#include "nounlist.h"
#include "pluraltables.h"

#include <string>
#include <string_view>
#include <vector>

// The noun up to the first space that is directly followed by "(".
std::string_view BareWord(std::string_view sSingular);

// The row of the ending of the bare word that the rules of kinds "L" and "l"
// follow; null when it has none of them.
const TEndingRule* EndingRuleOf(std::string_view sBare);

// Whether the rule of kind "R" keeps the bare word as it is: it ends in -s, -x or -z.
bool EndsInSXZ(std::string_view sBare);

// Whether the bare word ends in -eau, which the rule of kind "R" gives an x.
bool EndsInEau(std::string_view sBare);

// Whether Kind names one of the plural rules ("-", "N", "I", "i", "R", "L",
// "l"), or is "=", whose line gives the plural (givenplurals.h).
bool KindHasRule(char cKind);

// The plural of noun and its second accepted plural, both emptied first. The
// plural is empty when the rule of its kind code yields none; the second plural
// equals the plural unless the kind code accepts the noun with "s" as well.
void GetPlural(const TNoun& noun, std::string& sPlural, std::string& sPlural2);

// Whether GetPlural gives noun a plural, without forming it: a check cheap
// enough for every noun of a long list at start.
bool HasPlural(const TNoun& noun);

// Every entry of the word tables, the irregular plurals, the exceptions of the
// endings and the proper nouns that take s, as the tables write them.
const std::vector<std::string_view>& TableEntries();
