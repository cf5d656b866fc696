// The French typography of the messages a teacher reads: a non-breaking space
// (U+00A0, which every face of the desktop and of a terminal draws) before
// : ; ! ? and inside « ». Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A text written with ordinary spaces, given its French spaces: the space
// before : ; ! ? and those inside « » become no-break spaces. For the
// program's own texts only: a noun quoted in a message keeps its bytes.
std::string FrenchSpaces(std::string_view s);

// s between guillemets: « s ».
inline std::string Quoted(std::string_view s) {
    std::string sQuoted = "«\u00A0";
    sQuoted.append(s);
    sQuoted += "\u00A0»";
    return sQuoted;
}

// A number as French writes it, its digits grouped by three with no-break
// spaces: "804", "1 234", "-12 345 678". Whatever the machine's locale.
std::string FrenchNumber(std::int64_t iNumber);

// A count with its noun, singular for 0 and 1 as French has it: "1 problème",
// "0 remarque", "2 lignes copiées", "1 234 noms lus".
std::string Counted(std::int64_t iCount, std::string_view sOne, std::string_view sMany);

// The words that agree with a count, without it: "Cette ligne est laissée"
// for 0 or 1, "Ces lignes sont laissées" for more.
inline std::string_view Agreed(std::int64_t iCount, std::string_view sOne, std::string_view sMany) {
    return iCount > 1 ? sMany : sOne;
}
