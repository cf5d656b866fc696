// GetPlural in ns a call: over the shipped list, and over crafted nouns of 30
// characters that make the ending tests walk as much text as a noun can hold.
#include "listgen.h"
#include "nouns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

// iTimes counts copies of s, not bytes: "é" 30 times gives 30 characters in 60 bytes of UTF-8.
std::string Repeat(std::string_view s, int iTimes) {
    std::string r;
    for (int i = 0; i < iTimes; ++i)
        r += s;
    return r;
}

// Each iteration makes one call and moves on to the next noun, so the time reported is a mean over
// the list's own mix of kinds. Parsing comes before the loop and is not timed.
void BM_GetPluralShipped(benchmark::State& state) {
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    ParseNouns(ShippedListBytes(), "plurinoms.txt", aNouns, iNouns, iNonRegular);
    // Both strings outlive the iterations, so storage they have gained in one call can serve the
    // next.
    std::string sPlural, sPlural2;
    std::size_t i = 0;
    for (auto _ : state) {
        GetPlural(aNouns[i], sPlural, sPlural2);
        benchmark::DoNotOptimize(sPlural.data());
        benchmark::DoNotOptimize(sPlural2.data());
        // Wrapping by a comparison keeps a division out of the timed loop.
        if (++i == aNouns.size())
            i = 0;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_GetPluralShipped);

// The noun is built before the loop starts, so the cost of Repeat is not measured.
void BM_GetPluralCrafted(benchmark::State& state, TNoun noun) {
    std::string sPlural, sPlural2;
    for (auto _ : state) {
        GetPlural(noun, sPlural, sPlural2);
        benchmark::DoNotOptimize(sPlural.data());
        benchmark::DoNotOptimize(sPlural2.data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
// 30 characters each: the most a noun of the list can hold.
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_ascii_no_ending, TNoun{Repeat("b", 30), 'L'});
// The comma inside the braces splits the macro's arguments, but BENCHMARK_CAPTURE is variadic and
// passes them on joined again.
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_two_byte_no_ending, TNoun{Repeat("é", 30), 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, l_30_two_byte_no_ending, TNoun{Repeat("é", 30), 'l'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_four_byte_no_ending,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), 'L'});
// 27 characters of three bytes and three ASCII letters: 30 characters in 84 bytes.
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_three_byte_ending_ail,
                  TNoun{Repeat("\xE2\x82\xAC", 27) + "ail", 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_lone_continuations, TNoun{Repeat("\x80", 30), 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, R_30_four_byte_no_ending,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), 'R'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, R_30_two_byte_eau, TNoun{Repeat("é", 27) + "eau", 'R'});
// The first part has 23 characters, so 7 more fill the field; the noun thus goes on after its
// closing parenthesis.
BENCHMARK_CAPTURE(BM_GetPluralCrafted, N_30_note,
                  TNoun{"Amérique (nord et sud) " + Repeat("x", 7), 'N'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, i_30_no_pair, TNoun{Repeat("é", 30), 'i'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, minus_30_four_byte,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), '-'});

// Random nouns of 30 characters of every kind (ASCII, two- to four-byte
// characters, lone and cut sequences, the endings and notes of the rules) with
// every kind code: each noun's cost is the least over a few rounds of the mean
// of 16 calls, and "worst_ns" is the largest of them.
void BM_GetPluralWorstOfRandom(benchmark::State& state) {
    // Neighbouring pieces can join: the cut "\xE2\x82" followed by "\x80" makes one whole
    // three-byte character.
    const std::array<std::string_view, 16> aPieces = {"a",
                                                      "e",
                                                      "u",
                                                      "l",
                                                      "s",
                                                      "x",
                                                      " (",
                                                      ")",
                                                      "\xC3\xA9",
                                                      "\xC5\x93",
                                                      "\xE2\x82\xAC",
                                                      "\xF0\x9F\x98\x80",
                                                      "\x80",
                                                      "\xE2\x82",
                                                      "\xF0\x80",
                                                      "au"};
    const std::array<char, 8> aKinds = {'-', 'N', 'I', 'i', 'R', 'L', 'l', '?'};
    // The fixed seed, and a plain remainder instead of a library distribution, give the same nouns
    // with every standard library.
    std::mt19937 rnd(42);
    std::vector<TNoun> aNouns;
    for (int n = 0; n < 4000; ++n) {
        std::string s;
        while (UTF8Length(s) < iNounFieldChars)
            s += aPieces[rnd() % aPieces.size()];
        // Some pieces hold two characters, so the loop above can overshoot: " (" added at 29
        // characters makes 31, and the cut brings it back to 30.
        s = std::string(UTF8Copy(s, 1, iNounFieldChars));
        // The same text goes in under all eight codes, which makes 4000 * 8 = 32000 nouns.
        for (char cKind : aKinds)
            aNouns.push_back(TNoun{s, cKind});
    }
    using TClock = std::chrono::steady_clock;
    // The two clock readings around a batch are shared by 16 calls, so their own cost weighs
    // little in the mean.
    constexpr int iCalls = 16;
    // Starts above any real time, so that the first round always replaces it.
    std::vector<double> aLeast(aNouns.size(), 1e300);
    std::string sPlural, sPlural2;
    for (auto _ : state) {
        // A round goes through all the nouns before the next begins, so the five timings of one
        // noun lie far apart and a passing disturbance seldom spoils them all.
        for (int iRound = 0; iRound < 5; ++iRound)
            for (std::size_t i = 0; i < aNouns.size(); ++i) {
                const TClock::time_point t0 = TClock::now();
                for (int k = 0; k < iCalls; ++k) {
                    GetPlural(aNouns[i], sPlural, sPlural2);
                    benchmark::DoNotOptimize(sPlural.data());
                }
                // The duration is in floating point, so the division keeps fractions: 16 calls in
                // 408 ns count as 25.5 ns each.
                const double dNs =
                    std::chrono::duration<double, std::nano>(TClock::now() - t0).count() / iCalls;
                aLeast[i] = std::min(aLeast[i], dNs);
            }
    }
    state.counters["worst_ns"] = *std::max_element(aLeast.begin(), aLeast.end());
    state.counters["nouns"] = double(aNouns.size());
}
// One iteration already holds all the rounds, 5 * 32000 * 16 calls; its time in milliseconds is
// that of the whole sweep, and the cost of a call is in "worst_ns".
BENCHMARK(BM_GetPluralWorstOfRandom)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
