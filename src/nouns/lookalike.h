// The characters that a word processor puts in place of the ones a keyboard
// types: typographic apostrophes, dashes and the minus sign where a hyphen is
// meant, no-break spaces, ligatures, and invisible ones. A pupil types ' and
// -, so a noun written with ’ can never be answered. The checks name them; the
// list editor replaces them. Nothing here uses Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TLookalike {
    std::string_view From;  // the character, UTF-8
    std::string_view Name;  // with its code point, for the teacher who searches it
    std::string_view Typed; // what the learner types instead; empty: nothing
};

inline constexpr std::array<TLookalike, 18> aLookalikes = {{
    {"\u2019", "U+2019, apostrophe typographique", "'"},
    {"\u2018", "U+2018, guillemet simple", "'"},
    {"\u02BC", "U+02BC, apostrophe modificative", "'"},
    {"\u00B4", "U+00B4, accent aigu seul", "'"},
    {"\u2032", "U+2032, prime", "'"},
    {"\u2010", "U+2010, trait d'union typographique", "-"},
    {"\u2011", "U+2011, trait d'union insécable", "-"},
    {"\u2012", "U+2012, tiret numérique", "-"},
    {"\u2013", "U+2013, tiret demi-cadratin", "-"},
    {"\u2014", "U+2014, tiret cadratin", "-"},
    {"\u2212", "U+2212, signe moins", "-"},
    {"\u00A0", "U+00A0, espace insécable", " "},
    {"\u202F", "U+202F, espace fine insécable", " "},
    {"\uFB01", "U+FB01, ligature fi", "fi"},
    {"\uFB02", "U+FB02, ligature fl", "fl"},
    {"\u00AD", "U+00AD, trait d'union conditionnel, invisible", ""},
    {"\u200B", "U+200B, espace sans chasse, invisible", ""},
    {"\u2060", "U+2060, gluon de mots, invisible", ""},
}};

// The look-alike that sChar (one character) is, or nullptr.
const TLookalike* FindLookalike(std::string_view sChar);

// The number of look-alike characters in sText.
std::int32_t CountLookalikes(std::string_view sText);

// sText with every look-alike replaced by what a keyboard types, the
// invisible ones taken out: the text may come out shorter.
std::string ReplaceLookalikes(std::string_view sText);
