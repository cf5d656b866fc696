// GetPlural on an arbitrary Singular and Kind: the first byte of the input is the
// kind code, the rest the noun, of any length and any bytes.
#include "nouns.h"
#include "plural_invariants.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    if (iSize == 0)
        return 0;
    TNoun noun;
    noun.Kind = static_cast<char>(pData[0]);
    noun.Singular.assign(reinterpret_cast<const char*>(pData) + 1, iSize - 1);
    CheckPluralInvariants(noun);
    return 0;
}
