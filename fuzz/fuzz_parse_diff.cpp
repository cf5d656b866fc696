// The noun-list parser against the reference parser, on arbitrary bytes, whole
// and fed in pieces: the same nouns byte for byte, in the same order, the same
// two counts, and the same error message or none (parse_diff.h).
#include "fuzz_check.h"
#include "parse_diff.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    // libFuzzer's buffer holds exactly the input, so AddressSanitizer sees any
    // read beyond its end.
    const std::string sProblem =
        ParseDiffProblem(std::string_view(reinterpret_cast<const char*>(pData), iSize));
    if (!sProblem.empty())
        std::fprintf(stderr, "%s\n", sProblem.c_str());
    FUZZ_CHECK(sProblem.empty());
    return 0;
}
