#include "score.h"

#include <cfenv>
#include <cmath>

std::int32_t SuccessPercent(std::int32_t iCorrect, std::int32_t iQuestion) {
    const double dPercent = double(iCorrect) / double(iQuestion) * 100.0;
    // nearbyint follows the current rounding mode; make sure it is the default
    // one (to nearest, ties to even) whatever a library may have set.
    const int iOldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double dRounded = std::nearbyint(dPercent);
    std::fesetround(iOldMode);
    return std::int32_t(dRounded);
}

TColor SuccessColor(std::int32_t iPercent) {
    if (iPercent >= 60)
        return clLime;
    if (iPercent >= 50)
        return clYellow;
    return clRed;
}

std::int32_t ClampQuestionCount(std::int32_t iValue, std::int32_t iNouns) {
    if (iValue < 10)
        return 10;
    if (iValue > iNouns)
        return iNouns;
    return iValue;
}
