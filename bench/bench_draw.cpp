// The question draw over a whole exercise as long as the drawable nouns, on
// lists of 1k to 4M nouns, with and without regular nouns left out. Each draw
// is timed on its own; "worst_us" is the cost of the slowest single draw.
#include "draw.h"
#include "draw_rejection.h"
#include "listgen.h"
#include "nouns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <vector>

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

// Runs the same whole exercise (same seed) iRuns times with fnNew (New
// exercise) and fnDraw (one question), timing every draw. A draw's own cost is
// the least time it took over the runs: an interrupt or a preemption that
// lengthens one run's draw seldom meets the same draw in every run.
// "worst_us" is the largest such cost, "worst_raw_us" the slowest draw timed.
template <typename TNew, typename TDraw>
void RunExercises(benchmark::State& state, const TNouns& aNouns, bool bExcludeReg, TNew fnNew,
                  TDraw fnDraw) {
    using TClock = std::chrono::steady_clock;
    constexpr int iRuns = 3;
    const std::int32_t iQuestions = DrawableCount(aNouns, bExcludeReg);
    std::vector<TClock::duration> aLeast(std::size_t(iQuestions), TClock::duration::max());
    TClock::duration tWorstRaw{};
    TNounsDone aNounsDone;
    std::mt19937 rnd;
    for (auto _ : state) {
        for (int iRun = 0; iRun < iRuns; ++iRun) {
            rnd.seed(12345);
            fnNew(aNounsDone);
            for (std::int32_t q = 0; q < iQuestions; ++q) {
                const TClock::time_point t0 = TClock::now();
                const std::int32_t i = fnDraw(aNounsDone, rnd);
                const TClock::duration t = TClock::now() - t0;
                aNounsDone[std::size_t(i)] = true;
                aLeast[std::size_t(q)] = std::min(aLeast[std::size_t(q)], t);
                tWorstRaw = std::max(tWorstRaw, t);
            }
        }
    }
    const TClock::duration tWorst =
        iQuestions > 0 ? *std::max_element(aLeast.begin(), aLeast.end()) : TClock::duration{};
    using TMicro = std::chrono::duration<double, std::micro>;
    state.counters["worst_us"] = TMicro(tWorst).count();
    state.counters["worst_raw_us"] = TMicro(tWorstRaw).count();
    state.counters["draws"] = double(iQuestions);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * iRuns * iQuestions);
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

// The program's draw: a pool of the drawable nouns left. New exercise fills
// the pool; "start_ms" is the time that took.
void BM_DrawPool(benchmark::State& state) {
    const TNouns& aNouns = NounsOf(std::size_t(state.range(0)));
    const bool bExcludeReg = state.range(1) != 0;
    TNounDraw draw;
    std::chrono::steady_clock::duration tStart{};
    RunExercises(
        state, aNouns, bExcludeReg,
        [&](TNounsDone& aNounsDone) {
            const auto t0 = std::chrono::steady_clock::now();
            aNounsDone.assign(aNouns.size(), false);
            draw.Start(aNouns, bExcludeReg);
            tStart = std::max(tStart, std::chrono::steady_clock::now() - t0);
        },
        [&](const TNounsDone&, std::mt19937& rnd) { return draw.Draw(rnd); });
    state.counters["start_ms"] = std::chrono::duration<double, std::milli>(tStart).count();
}
BENCHMARK(BM_DrawPool)->Apply(DrawArgs);

} // namespace
