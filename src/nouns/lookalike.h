// The characters that a word processor puts in place of the ones a keyboard
// types: typographic apostrophes, dashes and the minus sign where a hyphen is
// meant, non-breaking spaces. A pupil types ' and -, so a noun written with
// ’ can never be answered. Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TLookalike {
    std::string_view From; // the character, UTF-8
    std::string_view To;   // what a keyboard types instead: one ASCII character
};

// Every look-alike, each one character replaced by one, so that a character's
// position on its line stays where it was.
inline constexpr TLookalike aLookalikes[] = {
    {"\u2019", "'"}, // ’ right single quotation mark, the word processor's apostrophe
    {"\u2018", "'"}, // ‘ left single quotation mark
    {"\u02BC", "'"}, // ʼ modifier letter apostrophe
    {"\u00B4", "'"}, // ´ acute accent
    {"\u2032", "'"}, // ′ prime
    {"\u2010", "-"}, // ‐ hyphen
    {"\u2011", "-"}, // ‑ non-breaking hyphen
    {"\u2012", "-"}, // ‒ figure dash
    {"\u2013", "-"}, // – en dash
    {"\u2014", "-"}, // — em dash
    {"\u2212", "-"}, // − minus sign
    {"\u00A0", " "}, // no-break space
    {"\u202F", " "}, // narrow no-break space
    {"\u2007", " "}, // figure space
};

// The number of look-alike characters in sText.
std::int32_t CountLookalikes(std::string_view sText);

// sText with every look-alike replaced by what a keyboard types.
std::string ReplaceLookalikes(std::string_view sText);
