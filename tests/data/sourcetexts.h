// The texts of the program's files that a user reads: the string literals of
// its C++ sources (adjacent literals joined, escapes decoded), the <string>s of
// its forms, and the French entries of its .desktop and AppStream files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TSourceText {
    std::int32_t Line; // where the text starts, from 1
    std::string Text;  // UTF-8, as the program shows it
    // Whether the text's line ends are those of the file (XML), so that they
    // count the lines of a fault inside it.
    bool FileLines = false;
};

std::vector<TSourceText> CppTexts(std::string_view sSource);
std::vector<TSourceText> FormTexts(std::string_view sForm);
std::vector<TSourceText> DesktopEntryFrenchTexts(std::string_view sEntry);
std::vector<TSourceText> MetainfoFrenchTexts(std::string_view sXml);
