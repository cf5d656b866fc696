// GetPlural in ns a call: over the shipped list, and over crafted nouns of 30
// characters that make the ending tests walk as much text as a noun can hold.
#include "listgen.h"
#include "nouns.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string Repeat(std::string_view s, int iTimes) {
    std::string r;
    for (int i = 0; i < iTimes; ++i)
        r += s;
    return r;
}

void BM_GetPluralShipped(benchmark::State& state) {
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    ParseNouns(ShippedListBytes(), "plurinoms.txt", aNouns, iNouns, iNonRegular);
    std::string sPlural, sPlural2;
    std::size_t i = 0;
    for (auto _ : state) {
        GetPlural(aNouns[i], sPlural, sPlural2);
        benchmark::DoNotOptimize(sPlural.data());
        benchmark::DoNotOptimize(sPlural2.data());
        if (++i == aNouns.size())
            i = 0;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_GetPluralShipped);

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
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_two_byte_no_ending, TNoun{Repeat("é", 30), 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, l_30_two_byte_no_ending, TNoun{Repeat("é", 30), 'l'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_four_byte_no_ending,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_three_byte_ending_ail,
                  TNoun{Repeat("\xE2\x82\xAC", 27) + "ail", 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, L_30_lone_continuations, TNoun{Repeat("\x80", 30), 'L'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, R_30_four_byte_no_ending,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), 'R'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, R_30_two_byte_eau, TNoun{Repeat("é", 27) + "eau", 'R'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, N_30_note,
                  TNoun{"Amérique (nord et sud) " + Repeat("x", 7), 'N'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, i_30_no_pair, TNoun{Repeat("é", 30), 'i'});
BENCHMARK_CAPTURE(BM_GetPluralCrafted, minus_30_four_byte,
                  TNoun{Repeat("\xF0\x9F\x98\x80", 30), '-'});

} // namespace
