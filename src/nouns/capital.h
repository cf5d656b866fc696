// The capital that a noun begins with: what makes it a proper noun to the
// suggestion, and what a common noun typed at the start of a sentence has to
// lose. Nothing here uses Qt.
#pragma once

#include <string>
#include <string_view>

// Whether s begins with a capital letter of French: A to Z, À to Þ but the
// sign ×, and Œ.
bool StartsWithCapital(std::string_view s);

// s with its first letter in lower case, when it is such a capital.
std::string LowerFirst(std::string_view s);
