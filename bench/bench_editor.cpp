// The list editor on large lists: a list opened (read, split into its lines,
// the table shown with its first page painted), and a page of the table
// painted wherever it is scrolled to, its rows worked out anew. Run headless
// (QT_QPA_PLATFORM=offscreen), the painting as Xvfb's: in software.
#include "listes.h"
#include "listgen.h"
#include "listlines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The shipped list's nouns, each a first time as it is and then behind a
// prefix of letters (aacheval, abcheval...), which keeps its ending and its
// code: iLines distinct nouns, most of them repeated nowhere.
std::string DistinctNounList(std::size_t iLines) {
    const std::vector<std::string> aLines = NounLinesOf(ShippedListBytes());
    std::string s;
    for (std::size_t i = 0; i < iLines; ++i) {
        const std::string& sLine = aLines[i % aLines.size()];
        std::string sPrefix;
        for (std::size_t iRound = i / aLines.size(); iRound > 0; iRound /= 26)
            sPrefix += char('a' + iRound % 26);
        std::string sNoun = sPrefix + NounLineNoun(sLine);
        if (!NounFieldError(sNoun).empty())
            sNoun = NounLineNoun(sLine);
        s += FormatNounLine(sNoun, NounLineCode(sLine)[0]);
        s += '\n';
    }
    return s;
}

enum TListKind { iRepeated, iDistinct };

// A list of iLines noun lines, written once in a folder that lives as long as
// the benchmarks: the shipped list's lines over and over (every noun past the
// first 677 repeated, the checker's costliest case), or distinct nouns.
QString ListFile(std::size_t iLines, int iKind) {
    static QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("liste-%1-%2.txt").arg(iLines).arg(iKind));
    if (!QFile::exists(sPath)) {
        const std::string sList = iKind == iDistinct
                                      ? DistinctNounList(iLines)
                                      : MakeNounList(NounLinesOf(ShippedListBytes()), iLines);
        QFile file(sPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(sList.data(), qint64(sList.size()));
    }
    return sPath;
}

std::unique_ptr<TfListes> ShownWindow() {
    auto pWindow = std::make_unique<TfListes>();
    pWindow->resize(1100, 800);
    pWindow->show();
    QApplication::processEvents();
    return pWindow;
}

void BM_EditorOpen(benchmark::State& state) {
    const QString sPath = ListFile(std::size_t(state.range(0)), int(state.range(1)));
    const auto pWindow = ShownWindow();
    for (auto _ : state) {
        if (!pWindow->OpenFile(sPath)) {
            state.SkipWithError("the list did not open");
            break;
        }
        pWindow->tvNouns->viewport()->repaint();
    }
    state.counters["rows"] = double(pWindow->Model().rowCount());
}
BENCHMARK(BM_EditorOpen)
    ->ArgsProduct({{10000, 100000}, {iRepeated, iDistinct}})
    ->Unit(benchmark::kMillisecond);

// A page scrolled to a row drawn at random: every row on it is worked out
// anew (the cache keeps some thousands of rows of 100 000).
void BM_EditorPage(benchmark::State& state) {
    const auto pWindow = ShownWindow();
    pWindow->OpenFile(ListFile(std::size_t(state.range(0)), int(state.range(1))));
    QScrollBar* pBar = pWindow->tvNouns->verticalScrollBar();
    std::mt19937 rnd(19);
    std::uniform_int_distribution<int> position(0, pBar->maximum());
    for (auto _ : state) {
        pBar->setValue(position(rnd));
        pWindow->tvNouns->viewport()->repaint();
    }
}
BENCHMARK(BM_EditorPage)
    ->ArgsProduct({{100000}, {iRepeated, iDistinct}})
    ->Unit(benchmark::kMillisecond);

// The next page down, as the Page Down key scrolls.
void BM_EditorPageDown(benchmark::State& state) {
    const auto pWindow = ShownWindow();
    pWindow->OpenFile(ListFile(std::size_t(state.range(0)), int(state.range(1))));
    QScrollBar* pBar = pWindow->tvNouns->verticalScrollBar();
    for (auto _ : state) {
        pBar->setValue(pBar->value() + pBar->pageStep() > pBar->maximum()
                           ? 0
                           : pBar->value() + pBar->pageStep());
        pWindow->tvNouns->viewport()->repaint();
    }
}
BENCHMARK(BM_EditorPageDown)
    ->ArgsProduct({{100000}, {iRepeated, iDistinct}})
    ->Unit(benchmark::kMillisecond);

// "Lignes à problème seulement" over the whole list: every line checked,
// the dictionary's look-ups included.
void BM_EditorProblemsFilter(benchmark::State& state) {
    const auto pWindow = ShownWindow();
    pWindow->OpenFile(ListFile(std::size_t(state.range(0)), int(state.range(1))));
    for (auto _ : state) {
        pWindow->ckProblems->setChecked(true);
        pWindow->tvNouns->viewport()->repaint();
        state.counters["shown"] = double(pWindow->Filter().rowCount());
        state.PauseTiming();
        pWindow->ckProblems->setChecked(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorProblemsFilter)
    ->ArgsProduct({{100000}, {iRepeated, iDistinct}})
    ->Unit(benchmark::kMillisecond);

// The box before printing: every noun of the list checked, the French
// dictionary's look-ups included, as the window does before it prints,
// exports, makes a lesson or starts the drill.
void BM_EditorFindingsOfTheList(benchmark::State& state) {
    const auto pWindow = ShownWindow();
    pWindow->OpenFile(ListFile(std::size_t(state.range(0)), int(state.range(1))));
    const auto pDictionary = TFrenchDictionary::Open();
    if (!pDictionary) {
        state.SkipWithError("no French dictionary (hunspell-fr)");
        return;
    }
    const std::vector<int> aRows = TfListes::NounRows(pWindow->Document());
    for (auto _ : state) {
        TLineChecker checker(pWindow->Document(), pDictionary.get());
        state.counters["found"] = double(checker.RowsWithFindings(aRows).size());
    }
}
BENCHMARK(BM_EditorFindingsOfTheList)
    ->ArgsProduct({{1000, 100000}, {iRepeated, iDistinct}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
