// Noun lists of any length for the benchmarks: the shipped list's own noun
// lines repeated in order, so that their lengths, accents and kind codes keep
// the proportions of real data, and generated lists of one shape each.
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

// The shapes of generated lists: each stresses the loader in its own way.
enum class TListShape {
    Short,    // ASCII nouns of 3 to 8 letters
    Long,     // ASCII nouns of 20 to 30 letters, beyond the strings' own storage
    Accented, // nouns of 3 to 10 letters, about one in three accented
    Notes,    // a noun and a note in parentheses, as "ciel (paradis)"
    CrLf,     // short nouns, every fifth line ended by CR LF
    Mixed,    // short nouns with accents and notes, every fifth line CR LF
};

inline constexpr TListShape aListShapes[] = {TListShape::Short,    TListShape::Long,
                                             TListShape::Accented, TListShape::Notes,
                                             TListShape::CrLf,     TListShape::Mixed};

const char* ListShapeName(TListShape shape);

// iLines generated noun lines of the shape, always the same for the same
// arguments, with kind codes in the shipped list's proportions.
std::string MakeShapedList(TListShape shape, std::size_t iLines);
