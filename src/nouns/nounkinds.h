// The kind codes as a teacher chooses them: what each means, the groups of
// nouns a list is looked at by (an ending, proper nouns, irregular nouns),
// and the code to suggest for a noun that has none yet. Nothing here uses Qt.
#pragma once

#include "checkremark.h"
#include "kindcodes.h"
#include "nounanalysis.h"
#include "nounlist.h"
#include "pluraltables.h"

#include <string>
#include <string_view>

// Every code that names a rule, in the order a teacher is offered them: "="
// last, whose line gives the plural itself.
inline constexpr std::array<char, aKindCodes.size()> aRuleKinds = OfferedKinds();

// What the code means, in French ("régulier : + s"); empty for a code that
// names no rule.
std::string KindMeaning(char cKind);

// The groups by which a list is filtered (pluraltables.h), in their order.
inline constexpr TNounGroup aNounGroups[] = {
    TNounGroup::Al, TNounGroup::Ail, TNounGroup::Au,     TNounGroup::Eu,
    TNounGroup::Ou, TNounGroup::SXZ, TNounGroup::Proper, TNounGroup::Irregular};

// How the group is named: "-al", "-au, -eau", "noms propres", ...
std::string NounGroupName(TNounGroup group);

bool InNounGroup(const TNounAnalysis& noun, TNounGroup group);

// The code to suggest for sSingular: the code of the word table that holds
// it; "N" for a word with a capital; otherwise the code under which the usual
// plural of its ending comes out ("R" for -s, -x, -z and -eau, "L" for -au,
// -eu, -ou, -al and -ail, "-" for the others). With a dictionary that does
// not know that plural, the code whose plural it knows, as its remark names
// it, when one does.
char SuggestedKind(const TNounAnalysis& noun, const TWordLookup* pDictionary = nullptr);
char SuggestedKind(std::string_view sSingular, const TWordLookup* pDictionary = nullptr);
