// The nouns that an exercise can ask: those for which a plural can be
// formed. A noun without one would stop the program when it is drawn, so the
// main window leaves such nouns out once the list is read, and reports them.
// Nothing here uses Qt.
#pragma once

#include "nounlist.h"

#include <cstdint>
#include <string>

// Leaves out of aNouns every noun whose plural GetPlural cannot form, keeps
// the order of the others, takes their line numbers out of aLines with them
// (aLines holds the line number of each noun, as the loader gives it) and
// recounts iNouns and iNonRegular. Returns the report of the lines left out,
// one line per reason in the loader's message style (sFileName, the line
// numbers, the reason), separated by CR LF; empty when every noun has a plural.
std::string LeaveOutNounsWithoutPlural(const std::string& sFileName, TNouns& aNouns,
                                       TNounLines& aLines, std::int32_t& iNouns,
                                       std::int32_t& iNonRegular);
