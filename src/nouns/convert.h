// Conversion of decimal text to a signed 32-bit integer, as the question-count
// option needs it. Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not a signed 32-bit decimal integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether s is a signed 32-bit integer: optional spaces or tabs, an optional
// "+" or "-", one or more decimal digits, and nothing after them; the value must
// fit in 32 bits. On success iValue holds it.
bool TryStrToInt(std::string_view s, std::int32_t& iValue);

// As TryStrToInt, raising EConvertError "\"s\" is an invalid integer" on failure.
std::int32_t StrToInt(std::string_view s);
