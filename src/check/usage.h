// The checker's usage text, with what the noun library names put in at its
// marks: the kind codes and the names of the plural rules, so that a new code
// or ending shows there without a word of the text changed.
#pragma once

#include <string>
#include <string_view>

// sText with "{codes}" replaced by the codes ("- N I i R L l =") and a line
// "{rules}" by the rules that --plurals names, wrapped at 80 columns with the
// line's indent.
std::string WithLibraryNames(std::string_view sText);
