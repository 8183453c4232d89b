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

// A position and a depth to measure on.
struct BenchCase {
    const char* position;
    int depth;
};

constexpr BenchCase BothEngines[] = {
    {"8x8-start", 6},   {"8x8-start", 8},     {"8x8-midgame", 4},
    {"8x8-midgame", 5}, {"20x20-midgame", 4}, {"20x20-midgame", 5},
};
// The full-width search would take days here.
constexpr BenchCase FastEngineOnly[] = {{"8x8-midgame", 10}};
constexpr BenchCase TrialCounts[] = {{"8x8-start", 8}, {"20x20-midgame", 4}};

const BenchPosition& Position(const std::string& name)
{
    for (const BenchPosition& p : BenchPositions())
        if (p.name == name)
            return p;
    throw std::logic_error("no bench position " + name);
}

// What each engine counts as its work: trial stones put down, or trial positions made.
std::int64_t Nodes(const FullWidthSearch& search) { return search.trialMoves(); }
std::int64_t Nodes(const AlphaBetaSearch& search) { return search.nodes(); }

void ReportNodes(benchmark::State& state, std::int64_t nodes)
{
    const auto total = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// Runs `Engine` (FullWidthSearch or AlphaBetaSearch) on a copy of the position each time.
template <typename Engine>
void Search(benchmark::State& state, const BenchPosition& position, int depth)
{
    QuietHost host;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        BoardModel model = position.model;
        Engine engine(model, host);
        int x = -1;
        int y = -1;
        benchmark::DoNotOptimize(engine.SearchMove(depth, position.colour, x, y));
        nodes += Nodes(engine);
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

template <typename Run>
void Register(const char* what, const BenchCase& c, Run run)
{
    const BenchPosition& position = Position(c.position);
    const std::string name = std::string(what) + "/" + c.position + "/depth:" + std::to_string(c.depth);
    benchmark::RegisterBenchmark(name.c_str(), [&position, c, run](benchmark::State& state) {
        run(state, position, c.depth);
    })->Unit(benchmark::kMillisecond);
}

void RegisterAll()
{
    for (const BenchCase& c : BothEngines) {
        Register(ReferenceEngine, c, Search<FullWidthSearch>);
        Register(FastEngine, c, Search<AlphaBetaSearch>);
    }
    for (const BenchCase& c : FastEngineOnly)
        Register(FastEngine, c, Search<AlphaBetaSearch>);
    for (const BenchCase& c : TrialCounts)
        Register("TrialCounter", c, CountTrials);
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
    using Options = benchmark::ConsoleReporter::OutputOptions;
    reversi::bench::SpeedupReporter reporter(isatty(STDOUT_FILENO) ? Options::OO_ColorTabular
                                                                   : Options::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
