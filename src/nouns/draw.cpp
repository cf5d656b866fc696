#include "draw.h"

#include <stdexcept>
#include <utility>

void TNounDraw::Start(const TNouns& aNouns, bool bExcludeReg) {
    aPool.clear(); // keeps its room: a new exercise allocates nothing
    aPool.reserve(aNouns.size());
    for (std::size_t i = 0; i < aNouns.size(); ++i)
        if (!bExcludeReg || aNouns[i].Kind != '-')
            aPool.push_back(std::int32_t(i));
    iRemaining = std::int32_t(aPool.size());
}

std::int32_t TNounDraw::Draw(std::mt19937& rnd) {
    if (iRemaining <= 0)
        throw std::logic_error("no noun left to draw");
    // One uniform choice among the nouns left, then the last of them takes the
    // drawn one's place: the pool shrinks by one and holds no gap.
    std::uniform_int_distribution<std::int32_t> distLeft(0, iRemaining - 1);
    const std::int32_t j = distLeft(rnd);
    --iRemaining;
    std::swap(aPool[std::size_t(j)], aPool[std::size_t(iRemaining)]);
    return aPool[std::size_t(iRemaining)];
}
