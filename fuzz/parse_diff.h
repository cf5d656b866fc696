// The noun-list parser against the reference parser, on any bytes: what the
// differential fuzz target and the loader's deterministic differential test
// both check.
#pragma once

#include <string>
#include <string_view>

// The first way in which the program's parser departs from the reference on
// sData, whole, fed in pieces, and as a single line through ParseNounLine:
// the nouns byte for byte and in order, the two counts, the error message,
// the line numbers rising. Empty when they agree. sData is read in place, so
// that a sanitizer sees any read beyond its end.
std::string ParseDiffProblem(std::string_view sData);
