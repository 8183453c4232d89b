#include "BenchPositions.h"

#include "engine/MoveAnalysis.h"
#include "engine/Search.h"
#include "engine/SearchObserver.h"

#include <benchmark/benchmark.h>

#include <string>

// What judging every legal move costs beside choosing one: the analysis of every move at a depth
// against the computer's search of the same position at that depth, classic (on one thread and
// on every core) and strong (the strong search itself runs on one thread).
namespace reversi::bench {

namespace {

void EveryMove(benchmark::State& state, const std::string& name, Strength strength, int threads)
{
    const BenchPosition& p = NamedBenchPosition(name);
    const AnalysisLimits limits{.depth = static_cast<int>(state.range(0)), .threads = threads, .strength = strength};
    SearchObserver quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyzeMoves(p.model, p.colour, limits, quiet));
}

void OneChoice(benchmark::State& state, const std::string& name, Strength strength, int threads)
{
    const BenchPosition& p = NamedBenchPosition(name);
    BoardModel model = p.model;
    const SearchLimits limits{static_cast<int>(state.range(0)), 0, threads, strength};
    SearchObserver quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(model, quiet, p.colour, limits));
}

}  // namespace

BENCHMARK_CAPTURE(EveryMove, classic_1_thread, "8x8-midgame", Strength::Classic, 1)
    ->DenseRange(4, 8, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneChoice, classic_1_thread, "8x8-midgame", Strength::Classic, 1)
    ->DenseRange(4, 8, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryMove, classic_every_core, "8x8-midgame", Strength::Classic, 0)
    ->DenseRange(4, 8, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneChoice, classic_every_core, "8x8-midgame", Strength::Classic, 0)
    ->DenseRange(4, 8, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryMove, strong, "8x8-midgame", Strength::Strong, 1)
    ->DenseRange(4, 10, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryMove, strong_every_core, "8x8-midgame", Strength::Strong, 0)
    ->DenseRange(4, 10, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneChoice, strong, "8x8-midgame", Strength::Strong, 1)
    ->DenseRange(4, 10, 2)->Unit(benchmark::kMillisecond);

}  // namespace reversi::bench

BENCHMARK_MAIN();
