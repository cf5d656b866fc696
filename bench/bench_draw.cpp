// The question draw over a whole exercise as long as the drawable nouns, on
// lists of 1k to 4M nouns, with and without regular nouns left out. Each draw
// is timed on its own; "worst_us" is the slowest single draw of the run.
#include "draw_rejection.h"
#include "listgen.h"
#include "nouns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>

namespace {

// n nouns with the shipped list's kinds, in its order, repeated.
const TNouns& NounsOf(std::size_t iNouns) {
    static std::map<std::size_t, TNouns> cache;
    auto it = cache.find(iNouns);
    if (it == cache.end()) {
        TNouns aShipped;
        std::int32_t iCount = 0, iNonRegular = 0;
        ParseNouns(ShippedListBytes(), "plurinoms.txt", aShipped, iCount, iNonRegular);
        TNouns aNouns;
        aNouns.reserve(iNouns);
        for (std::size_t i = 0; i < iNouns; ++i)
            aNouns.push_back(aShipped[i % aShipped.size()]);
        it = cache.emplace(iNouns, std::move(aNouns)).first;
    }
    return it->second;
}

std::int32_t DrawableCount(const TNouns& aNouns, bool bExcludeReg) {
    if (!bExcludeReg)
        return std::int32_t(aNouns.size());
    return std::int32_t(std::count_if(aNouns.begin(), aNouns.end(),
                                      [](const TNoun& noun) { return noun.Kind != '-'; }));
}

// Runs whole exercises with fnNew (New exercise) and fnDraw (one question).
template <typename TNew, typename TDraw>
void RunExercises(benchmark::State& state, const TNouns& aNouns, bool bExcludeReg, TNew fnNew,
                  TDraw fnDraw) {
    using TClock = std::chrono::steady_clock;
    const std::int32_t iQuestions = DrawableCount(aNouns, bExcludeReg);
    TNounsDone aNounsDone;
    std::mt19937 rnd(12345);
    TClock::duration tWorst{};
    for (auto _ : state) {
        fnNew(aNounsDone);
        for (std::int32_t q = 0; q < iQuestions; ++q) {
            const TClock::time_point t0 = TClock::now();
            const std::int32_t i = fnDraw(aNounsDone, rnd);
            const TClock::time_point t1 = TClock::now();
            aNounsDone[std::size_t(i)] = true;
            tWorst = std::max(tWorst, t1 - t0);
        }
    }
    state.counters["worst_us"] = std::chrono::duration<double, std::micro>(tWorst).count();
    state.counters["draws"] = double(iQuestions);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * iQuestions);
}

void DrawArgs(benchmark::internal::Benchmark* b) {
    for (long iNouns : {1'000L, 100'000L, 1'000'000L, 4'000'000L})
        for (long iExclude : {0L, 1L})
            b->Args({iNouns, iExclude});
    b->ArgNames({"nouns", "exclude_regular"});
    b->Unit(benchmark::kMillisecond);
    b->Iterations(1);
}

void BM_DrawRejecting(benchmark::State& state) {
    const TNouns& aNouns = NounsOf(std::size_t(state.range(0)));
    const bool bExcludeReg = state.range(1) != 0;
    RunExercises(
        state, aNouns, bExcludeReg,
        [&](TNounsDone& aNounsDone) { aNounsDone.assign(aNouns.size(), false); },
        [&](const TNounsDone& aNounsDone, std::mt19937& rnd) {
            return DrawRejecting(aNouns, aNounsDone, bExcludeReg, rnd);
        });
}
BENCHMARK(BM_DrawRejecting)->Apply(DrawArgs);

} // namespace
