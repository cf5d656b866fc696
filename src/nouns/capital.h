// The capital letters of French, defined once: what makes a noun a proper
// noun to the code suggested for it, what the check of capitals finds on a
// common noun, and what a common noun typed at the start of a sentence has to
// lose. A to Z, À to Þ but the sign ×, Œ and Ÿ. Nothing here uses Qt.
#pragma once

#include <string>
#include <string_view>

// The lower case of the character sChar when it is a capital; empty for any
// other character.
std::string_view LowerOfCapital(std::string_view sChar);

// Whether s begins with a capital.
bool StartsWithCapital(std::string_view s);

// s with its first letter in lower case, when it is a capital.
std::string LowerFirst(std::string_view s);
