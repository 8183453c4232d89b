#include "BenchPositions.h"
#include "SpeedupReporter.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/QuietHost.h"
#include "engine/TrialCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <unistd.h>

// Both engines side by side on fixed positions, time per search and trial positions per second,
// and the trial counter's speed as a measure of move generation.
namespace reversi::bench {

namespace {

struct SearchCase {
    const char* position;
    int depth;
    bool withReference;  // the full-width search of the deepest cases would take hours
};

constexpr SearchCase SearchCases[] = {
    {"8x8-start", 6, true},     {"8x8-start", 8, true},     {"8x8-midgame", 4, true},
    {"8x8-midgame", 5, true},   {"8x8-midgame", 10, false}, {"20x20-midgame", 4, true},
    {"20x20-midgame", 5, true},
};

const BenchPosition& Position(const std::string& name)
{
    for (const BenchPosition& p : BenchPositions())
        if (p.name == name)
            return p;
    throw std::logic_error("no bench position " + name);
}

void ReportNodes(benchmark::State& state, std::int64_t nodes)
{
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

// Runs `Engine` (FullWidthSearch or AlphaBetaSearch) on a copy of the position each time.
template <typename Engine, typename CountNodes>
void Search(benchmark::State& state, const BenchPosition& position, int depth, CountNodes countNodes)
{
    QuietHost host;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        BoardModel model = position.model;
        Engine engine(model, host);
        int x = -1;
        int y = -1;
        benchmark::DoNotOptimize(engine.SearchMove(depth, position.colour, x, y));
        nodes += countNodes(engine);
    }
    ReportNodes(state, nodes);
}

void CountTrials(benchmark::State& state, const BenchPosition& position, int depth)
{
    std::int64_t trials = 0;
    for (auto _ : state)
        trials += CountTrialMoves(position.model, depth, position.colour);
    ReportNodes(state, trials);
}

std::string CaseName(const SearchCase& c) { return std::string(c.position) + "/depth:" + std::to_string(c.depth); }

void RegisterAll()
{
    for (const SearchCase& c : SearchCases) {
        const BenchPosition& position = Position(c.position);
        if (c.withReference)
            benchmark::RegisterBenchmark((std::string(ReferenceEngine) + "/" + CaseName(c)).c_str(),
                                         [&position, c](benchmark::State& state) {
                                             Search<FullWidthSearch>(state, position, c.depth,
                                                                     [](const FullWidthSearch& e) { return e.trialMoves(); });
                                         })
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(FastEngine) + "/" + CaseName(c)).c_str(),
                                     [&position, c](benchmark::State& state) {
                                         Search<AlphaBetaSearch>(state, position, c.depth,
                                                                 [](const AlphaBetaSearch& e) { return e.nodes(); });
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("TrialCounter/8x8-start/depth:8", [](benchmark::State& state) {
        CountTrials(state, Position("8x8-start"), 8);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrialCounter/20x20-midgame/depth:4", [](benchmark::State& state) {
        CountTrials(state, Position("20x20-midgame"), 4);
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

}  // namespace reversi::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    reversi::bench::RegisterAll();
    // Colours only on a terminal, as the library's own reporter does.
    reversi::bench::SpeedupReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
