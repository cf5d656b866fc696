// The checks of how a noun line is written: what makes a noun load as the
// teacher did not mean, or ask the learner for what a keyboard cannot type.
// Each gives the message of one problem, in French, without the file and the
// line, or an empty string when the line is sound. Nothing here uses Qt.
#pragma once

#include "nounanalysis.h"
#include "nounlinefree.h"
#include "nounlist.h"

#include <string>
#include <string_view>
#include <vector>

// A noun with a hyphen or a space in its bare word: the rules put only its
// last word in the plural (arc-en-ciels), and a compound follows rules of its
// own. Proper nouns (code N) stay as they are and are not concerned, nor are
// nouns whose line gives their plural (code =).
std::string CompoundProblem(const TNounAnalysis& noun);

// A capital letter in the bare word of a noun whose code is neither N nor =
// (which writes the plural as it is): a proper
// noun with a common noun's code (Duponts), or a common noun written with a
// capital (Chevaux).
std::string CapitalProblem(const TNounAnalysis& noun);

// The characters of a word processor that look like what a learner types but
// are not (’ for ', – for -, a no-break space, the ligature ﬁ), and invisible
// ones (a soft hyphen): one message per kind of character, in the order met.
std::vector<std::string> LookAlikeProblems(const TNoun& noun);

// The same in the plurals that an "=" line gives.
std::vector<std::string> GivenLookAlikeProblems(const TGivenPlural& given);

// The kind code when it is a dash that a word processor put in place of the
// hyphen-minus of code "-"; empty for any other code.
std::string LookAlikeCodeProblem(std::string_view sCodeChar);

// A noun longer than 30 characters: the code is then a character of the noun,
// and the learner gets the noun cut. sLine is the whole noun line.
std::string RunOnProblem(std::string_view sLine);
