// plurinoms-check --suggest FILE: a word list, one noun a line, made into a
// noun list with the suggested code of each noun, for an administrator or a
// script that codes a list in one command. No Qt.
#pragma once

#include "checkremark.h"

#include <string>
#include <string_view>
#include <vector>

struct TSuggestedList {
    std::string List;                  // the list file, for standard output
    std::vector<std::string> Failures; // "FILE:LINE: « noun » : reason", one per noun left out
};

// Blank and comment lines are copied as they are, and so is a line with a
// code in character 31; a UTF-8 byte-order mark is dropped. Every other line
// becomes the suggestion's line, with a comment that says what was typed when
// the suggestion changed the noun; a noun that cannot be given a line is
// copied as a comment with the reason.
TSuggestedList SuggestList(std::string_view sData, std::string_view sFileName,
                           const TWordLookup* pDictionary);
