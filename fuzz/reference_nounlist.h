// The noun-list parser as first written, one step at a time: split the data
// into lines, then cut each line's fields with the UTF-8 character helpers.
// It is slow but plain, and the differential fuzz target holds the program's
// parser to its results. Not part of the program.
#pragma once

#include "nounlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

// ParseNouns, the straightforward way: same outputs, same error message.
void ParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                std::int32_t& iNouns, std::int32_t& iNonRegular);

} // namespace reference
