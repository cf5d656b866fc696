// The question draw that the program used first, kept to measure against:
// independent draws over the whole list until one is a noun that may still be
// asked. Uniform over the remaining drawable nouns, but its worst draw grows
// with the list as the exercise empties it.
#pragma once

#include "nounlist.h"

#include <random>

inline std::int32_t DrawRejecting(const TNouns& aNouns, const TNounsDone& aNounsDone,
                                  bool bExcludeReg, std::mt19937& rnd) {
    std::uniform_int_distribution<std::int32_t> distIndex(0, std::int32_t(aNouns.size()) - 1);
    for (;;) {
        const std::int32_t i = distIndex(rnd);
        if (aNounsDone[std::size_t(i)])
            continue;
        if (bExcludeReg && aNouns[std::size_t(i)].Kind == '-')
            continue;
        return i;
    }
}
