// The spaces of French typography, as a teacher's text must keep them: a
// no-break space (U+00A0) before : ; ! ? % and » and after «, never an
// ordinary one, and never none at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TTypographyFault {
    std::size_t Offset; // of the sign, in bytes
    std::string Rule;
};

// The faults of one French text, in order. A % followed by a digit, a letter
// or a brace is a placeholder of a format ("%1", "%s"), not a percent sign;
// a colon followed by / or : belongs to an address or a C++ name.
std::vector<TTypographyFault> TypographyFaults(std::string_view sText);

// Only the faults of ordinary spaces, for the texts that may write a sign
// without a space where it is not French punctuation (a help text quotes
// "http://", a line of the noun list "#:").
std::vector<TTypographyFault> OrdinarySpaceFaults(std::string_view sText);
