// The question count's text-to-integer conversion against a plain reference:
// optional spaces or tabs, an optional "+" or "-", one or more decimal digits
// and nothing after them, with a value that fits in a signed 32-bit integer.
#include "convert.h"
#include "fuzz_check.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::optional<std::int32_t> ReferenceStrToInt(std::string_view s) {
    const std::size_t iStart = s.find_first_not_of(" \t");
    if (iStart == std::string_view::npos)
        return std::nullopt;
    s.remove_prefix(iStart);
    const bool bNegative = s.front() == '-';
    if (s.front() == '+' || s.front() == '-')
        s.remove_prefix(1);
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t iMagnitude = 0;
    const auto [pEnd, ec] = std::from_chars(s.data(), s.data() + s.size(), iMagnitude);
    if (ec == std::errc::result_out_of_range)
        return std::nullopt;
    FUZZ_CHECK(ec == std::errc() && pEnd == s.data() + s.size());
    if (iMagnitude > std::uint64_t{INT32_MAX} + (bNegative ? 1 : 0))
        return std::nullopt;
    const auto iValue = static_cast<std::int64_t>(iMagnitude);
    return static_cast<std::int32_t>(bNegative ? -iValue : iValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
    const std::string_view s(reinterpret_cast<const char*>(pData), iSize);
    const std::optional<std::int32_t> expected = ReferenceStrToInt(s);

    std::int32_t iValue = 12345;
    const bool bAccepted = TryStrToInt(s, iValue);
    FUZZ_CHECK(bAccepted == expected.has_value());
    if (bAccepted)
        FUZZ_CHECK(iValue == *expected);
    else
        FUZZ_CHECK(iValue == 12345); // a rejected text leaves the value alone

    try {
        const std::int32_t iThrown = StrToInt(s);
        FUZZ_CHECK(bAccepted && iThrown == *expected);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(!bAccepted);
        // what() is a C string: a NUL in the text ends the message there.
        const std::string sExpected = "\"" + std::string(s) + "\" is an invalid integer";
        FUZZ_CHECK(std::string_view(e.what()) == sExpected.c_str());
    }
    return 0;
}
