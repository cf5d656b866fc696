// Loading the noun list: the parser on generated lists beside the speed limit
// of any loader (finding the line ends with memchr), and the file read beside
// a plain read(2) of the same file.
#include "listgen.h"
#include "nounlist.h"
#include "reference_nounlist.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

const std::string& ListOfLines(std::size_t iLines) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(iLines);
    if (it == cache.end())
        it = cache.emplace(iLines, MakeNounList(NounLinesOf(ShippedListBytes()), iLines)).first;
    return it->second;
}

void LineSizes(benchmark::internal::Benchmark* b) {
    for (long iLines : {10'000L, 100'000L, 1'000'000L, 4'000'000L})
        b->Arg(iLines);
    b->Unit(benchmark::kMillisecond);
}

// The speed limit: every line end found, nothing else done.
std::size_t MemchrLineEnds(const std::string& sData) {
    std::size_t iEnds = 0;
    const char* p = sData.data();
    const char* pEnd = p + sData.size();
    while (const void* q = std::memchr(p, '\n', std::size_t(pEnd - p))) {
        ++iEnds;
        p = static_cast<const char*>(q) + 1;
    }
    return iEnds;
}

void BM_MemchrLineEnds(benchmark::State& state) {
    const std::string& sData = ListOfLines(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MemchrLineEnds(sData));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sData.size()));
}
BENCHMARK(BM_MemchrLineEnds)->Apply(LineSizes);

const std::string& ShapedList(TListShape shape, std::size_t iLines) {
    static std::map<std::pair<TListShape, std::size_t>, std::string> cache;
    auto it = cache.find({shape, iLines});
    if (it == cache.end())
        it = cache.emplace(std::pair(shape, iLines), MakeShapedList(shape, iLines)).first;
    return it->second;
}

// ParseNouns beside a memchr scan of the same bytes, in turns within one run,
// on every shape of list: the "ratio" counter, the parser's time over the
// scan's, is the figure that the loader is held to (at most 3). Each parse
// starts from an empty list, as the program's does; freeing it is not timed.
void BM_ParseBesideMemchr(benchmark::State& state) {
    using TClock = std::chrono::steady_clock;
    const TListShape shape = aListShapes[state.range(0)];
    const std::string& sData = ShapedList(shape, std::size_t(state.range(1)));
    std::chrono::duration<double> dMemchr{}, dParse{};
    for (auto _ : state) {
        const auto t0 = TClock::now();
        benchmark::DoNotOptimize(MemchrLineEnds(sData));
        const auto t1 = TClock::now();
        TNouns aNouns;
        std::int32_t iNouns = 0, iNonRegular = 0;
        ParseNouns(sData, "plurinoms.txt", aNouns, iNouns, iNonRegular);
        benchmark::DoNotOptimize(aNouns.data());
        const auto t2 = TClock::now();
        dMemchr += t1 - t0;
        dParse += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        TNouns().swap(aNouns);
    }
    const double dIterations = double(state.iterations());
    state.counters["memchr_ms"] = 1e3 * dMemchr.count() / dIterations;
    state.counters["parse_ms"] = 1e3 * dParse.count() / dIterations;
    state.counters["ratio"] = dParse / dMemchr;
    state.SetLabel(ListShapeName(shape));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sData.size()));
}
BENCHMARK(BM_ParseBesideMemchr)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(aListShapes) - 1, 1),
                   {100'000, 1'000'000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Each run starts from an empty list without capacity, as the program does;
// freeing the list is not timed.
template <void (*Parse)(std::string_view, const std::string&, TNouns&, std::int32_t&,
                        std::int32_t&)>
void BM_Parse(benchmark::State& state) {
    const std::string& sData = ListOfLines(std::size_t(state.range(0)));
    for (auto _ : state) {
        TNouns aNouns;
        std::int32_t iNouns = 0, iNonRegular = 0;
        Parse(sData, "plurinoms.txt", aNouns, iNouns, iNonRegular);
        benchmark::DoNotOptimize(aNouns.data());
        state.PauseTiming();
        TNouns().swap(aNouns);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sData.size()));
}
// The program's parser without the line numbers, as the reference is called.
void ProgramParseNouns(std::string_view sData, const std::string& sFileName, TNouns& aNouns,
                       std::int32_t& iNouns, std::int32_t& iNonRegular) {
    ParseNouns(sData, sFileName, aNouns, iNouns, iNonRegular);
}
BENCHMARK_TEMPLATE(BM_Parse, ProgramParseNouns)->Name("BM_ParseNouns")->Apply(LineSizes);
// The first, straightforward parser, which the fuzz target compares with.
BENCHMARK_TEMPLATE(BM_Parse, reference::ParseNouns)
    ->Name("BM_ReferenceParseNouns")
    ->Apply(LineSizes);

// The same into a list whose memory is already mapped from the run before: the
// difference to BM_ParseNouns is the cost of the fresh pages.
void BM_ParseNounsWarm(benchmark::State& state) {
    const std::string& sData = ListOfLines(std::size_t(state.range(0)));
    TNouns aNouns;
    for (auto _ : state) {
        std::int32_t iNouns = 0, iNonRegular = 0;
        ParseNouns(sData, "plurinoms.txt", aNouns, iNouns, iNonRegular);
        benchmark::DoNotOptimize(aNouns.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sData.size()));
}
BENCHMARK(BM_ParseNounsWarm)->Apply(LineSizes);

// A file of the list in the temporary directory, removed at exit.
class TListFile {
public:
    explicit TListFile(std::size_t iLines)
        : sPath((std::filesystem::temp_directory_path() /
                 ("plurinoms-bench-" + std::to_string(::getpid()) + "-" + std::to_string(iLines) +
                  ".txt"))
                    .string()) {
        const std::string& sData = ListOfLines(iLines);
        std::ofstream out(sPath, std::ios::binary | std::ios::trunc);
        out.write(sData.data(), std::streamsize(sData.size()));
        if (!out)
            throw std::runtime_error("cannot write " + sPath);
    }
    ~TListFile() { std::remove(sPath.c_str()); }
    TListFile(const TListFile&) = delete;
    TListFile& operator=(const TListFile&) = delete;
    const std::string sPath;
};

const TListFile& ListFile(std::size_t iLines) {
    static std::map<std::size_t, std::unique_ptr<TListFile>> cache;
    auto& p = cache[iLines];
    if (!p)
        p = std::make_unique<TListFile>(iLines);
    return *p;
}

void BM_ReadFileBytes(benchmark::State& state) {
    const TListFile& file = ListFile(std::size_t(state.range(0)));
    std::size_t iBytes = 0;
    for (auto _ : state) {
        std::string sData;
        ReadFileBytes(file.sPath, sData);
        iBytes = sData.size();
        benchmark::DoNotOptimize(sData.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(iBytes));
}
BENCHMARK(BM_ReadFileBytes)->Apply(LineSizes);

// The baseline: fstat, one buffer of the file's size, read(2) until the end.
void BM_PlainRead(benchmark::State& state) {
    const TListFile& file = ListFile(std::size_t(state.range(0)));
    std::size_t iBytes = 0;
    for (auto _ : state) {
        const int fd = ::open(file.sPath.c_str(), O_RDONLY);
        struct stat st {};
        ::fstat(fd, &st);
        std::string sData;
        sData.resize(std::size_t(st.st_size));
        std::size_t iDone = 0;
        while (iDone < sData.size()) {
            const ssize_t iRead = ::read(fd, sData.data() + iDone, sData.size() - iDone);
            if (iRead <= 0)
                break;
            iDone += std::size_t(iRead);
        }
        ::close(fd);
        iBytes = iDone;
        benchmark::DoNotOptimize(sData.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(iBytes));
}
BENCHMARK(BM_PlainRead)->Apply(LineSizes);

} // namespace
