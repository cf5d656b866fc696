/*
 * Parses decimal text in one pass; TryStrToInt reports failure by its result and leaves iValue
 * untouched, while StrToInt throws instead.
 */
#include "convert.h"

bool TryStrToInt(std::string_view s, std::int32_t& iValue) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool bNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        bNegative = s[i] == '-';
        ++i;
    }
    // Blanks or a sign without digits are no number.
    if (i == s.size())
        return false;
    // Accumulate as a negative number, whose range is one larger than the positive one.
    std::int64_t iNeg = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        iNeg = iNeg * 10 - (s[i] - '0');
        // Checked at each digit, so the 64-bit total cannot overflow however long the text.
        if (iNeg < INT32_MIN)
            return false;
    }
    // Refuses 2147483648, while -2147483648 is accepted.
    if (!bNegative && -iNeg > INT32_MAX)
        return false;
    iValue = static_cast<std::int32_t>(bNegative ? iNeg : -iNeg);
    return true;
}

std::int32_t StrToInt(std::string_view s) {
    std::int32_t iValue = 0;
    if (!TryStrToInt(s, iValue))
        throw EConvertError("\"" + std::string(s) + "\" is an invalid integer");
    return iValue;
}
