// Noun lists of any length for the benchmarks, made of the shipped list's own
// noun lines repeated in order, so that their lengths, accents and kind codes
// keep the proportions of real data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The noun lines of a list file (neither empty nor comments), without line ends.
std::vector<std::string> NounLinesOf(std::string_view sList);

// iLines noun lines taken in turn from aLines, each ended by sLineEnd.
std::string MakeNounList(const std::vector<std::string>& aLines, std::size_t iLines,
                         std::string_view sLineEnd = "\n");

// The shipped noun list's bytes (the data directory is set at build time).
const std::string& ShippedListBytes();
