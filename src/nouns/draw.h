// The question draw of an exercise: each draw is uniform over the nouns that
// the exercise may draw and that it has not drawn yet, and gives each noun at
// most once. The nouns left are kept in a pool, so a draw takes the same short
// time at the first question as at the last, whatever the length of the list.
// Nothing here uses Qt.
#pragma once

#include "nounlist.h"

#include <cstdint>
#include <random>
#include <vector>

class TNounDraw {
public:
    // Starts an exercise over aNouns: every noun may be drawn, or only those
    // that are not regular when bExcludeReg is set.
    void Start(const TNouns& aNouns, bool bExcludeReg);

    // Number of nouns not drawn yet.
    std::int32_t Remaining() const { return iRemaining; }

    // Draws one of the remaining nouns, each as likely as the others, and
    // removes it from the pool; returns its index in the list. Needs Remaining() > 0.
    std::int32_t Draw(std::mt19937& rnd);

private:
    // The drawable nouns' indexes; the first iRemaining have not been drawn.
    std::vector<std::int32_t> aPool;
    std::int32_t iRemaining = 0;
};
