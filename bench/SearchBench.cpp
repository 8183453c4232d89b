#include "BenchPositions.h"
#include "SpeedupReporter.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/SearchObserver.h"
#include "engine/SearchLimits.h"
#include "engine/TrialCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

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
constexpr BenchCase TrialCounts[] = {{"8x8-start", 8}, {"8x8-start", 9}, {"20x20-midgame", 4}};

// The middle games the targets are set on: how many moves in, how many games, and the depth.
struct MiddleGames {
    int size;
    int moves;
    int count;
    int depth;
};

constexpr MiddleGames Targets[] = {{8, 20, 9, 10}, {20, 60, 9, 6}};

// What each engine counts as its work: trial stones put down, or trial positions made.
std::int64_t Nodes(const FullWidthSearch& search) { return search.trialMoves(); }
std::int64_t Nodes(const AlphaBetaSearch& search) { return search.nodes(); }

void ReportNodes(benchmark::State& state, std::int64_t nodes)
{
    const auto total = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// The engine on `model`; the full-width search has one thread only.
template <typename Engine>
Engine MakeEngine(BoardModel& model, SearchObserver& observer, int threads)
{
    if constexpr (std::is_same_v<Engine, AlphaBetaSearch>)
        return Engine(model, observer, threads);
    else
        return Engine(model, observer);
}

// Runs `Engine` (FullWidthSearch or AlphaBetaSearch) on a copy of the position each time.
template <typename Engine>
void Search(benchmark::State& state, const BenchPosition& position, int depth, int threads)
{
    SearchObserver quiet;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        BoardModel model = position.model;
        Engine engine = MakeEngine<Engine>(model, quiet, threads);
        int x = -1;
        int y = -1;
        benchmark::DoNotOptimize(engine.SearchMove(depth, position.colour, x, y));
        nodes += Nodes(engine);
    }
    ReportNodes(state, nodes);
}

void CountTrials(benchmark::State& state, const BenchPosition& position, int depth, int threads)
{
    std::int64_t trials = 0;
    for (auto _ : state)
        trials += CountTrialMoves(position.model, depth, position.colour, threads);
    ReportNodes(state, trials);
}

// Registers `run` on `position` at `depth` with one thread (for the engines that have threads)
// and with every core, timed by the wall clock.
template <typename Run>
void Register(const char* what, const BenchPosition& position, int depth, Run run, bool threaded)
{
    const std::string name = std::string(what) + "/" + position.name + "/depth:" + std::to_string(depth);
    if (!threaded) {
        benchmark::RegisterBenchmark(name.c_str(), [&position, depth, run](benchmark::State& state) {
            run(state, position, depth, 1);
        })->Unit(benchmark::kMillisecond);
        return;
    }
    for (const int threads : {1, ThreadCount(0)}) {
        const std::string threadedName = name + "/threads:" + std::to_string(threads);
        benchmark::RegisterBenchmark(threadedName.c_str(), [&position, depth, run, threads](benchmark::State& state) {
            run(state, position, depth, threads);
        })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

void RegisterAll()
{
    for (const BenchCase& c : BothEngines) {
        Register(ReferenceEngine, NamedBenchPosition(c.position), c.depth, Search<FullWidthSearch>, false);
        Register(FastEngine, NamedBenchPosition(c.position), c.depth, Search<AlphaBetaSearch>, false);
    }
    for (const BenchCase& c : FastEngineOnly)
        Register(FastEngine, NamedBenchPosition(c.position), c.depth, Search<AlphaBetaSearch>, true);
    for (const BenchCase& c : TrialCounts)
        Register("TrialCounter", NamedBenchPosition(c.position), c.depth, CountTrials, true);
    // The middle games, and the same with letters a partner may send, at the same speed.
    static std::vector<std::vector<BenchPosition>> games;
    games.reserve(2 * std::size(Targets));
    for (const MiddleGames& t : Targets) {
        games.push_back(RandomMiddleGames(t.size, t.moves, t.count));
        games.push_back(WithForeignLetters(games.back()));
        for (const auto& set : {games.end() - 2, games.end() - 1})
            for (const BenchPosition& game : *set)
                Register(FastEngine, game, t.depth, Search<AlphaBetaSearch>, true);
    }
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
