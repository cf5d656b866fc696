/*
 * Joins the codes of aKindCodes with spaces, in table order.
 */
#include "kindcodes.h"

std::string KindCodesText() {
    std::string s;
    for (const TKindCode& code : aKindCodes) {
        if (!s.empty())
            s += ' ';
        s += code.Code;
    }
    return s;
}
