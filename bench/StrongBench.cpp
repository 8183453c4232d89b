/*
 * Times single evaluations and whole searches from named middle games: Google Benchmark calls the
 * functions registered at the end, and each looks up its position before the loop over the state,
 * so that only the loop body is timed.
 */
#include "BenchPositions.h"

#include "engine/BitPosition.h"
#include "engine/SearchObserver.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"

#include <benchmark/benchmark.h>

#include <string>

// The strong evaluation's speed on one position, and the strong search's at fixed depths with its
// positions per second, on the compiled-in weights.
namespace reversi::bench {

namespace {

void Evaluate8x8(benchmark::State& state)
{
    const BenchPosition& p = NamedBenchPosition("8x8-midgame");
    const strong::Evaluator evaluator(strong::BuiltInWeights(), 8);
    const BitGeometry<1> g(8);
    const BitPosition<1> position = BitPosition<1>::FromModel(p.model, p.colour, g);
    // Without DoNotOptimize the compiler could drop an evaluation whose result nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.evaluate(position, g));
}

void Search(benchmark::State& state, const std::string& name, int depth)
{
    const BenchPosition& p = NamedBenchPosition(name);
    SearchObserver quiet;
    std::int64_t nodes = 0;
    for (auto _ : state)
        nodes += SearchStrongly(p.model, p.colour, quiet, StrongOptions{depth}).nodes;
    // Both counters start from the sum over all iterations: 10 searches of 5000 nodes in 2 s show
    // 25000 nodes/s and 5000 nodes.
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(Evaluate8x8);
// The second argument only labels the case; the position and depth searched are the two after it.
BENCHMARK_CAPTURE(Search, 8x8_midgame_depth8, "8x8-midgame", 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, 8x8_midgame_depth12, "8x8-midgame", 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, 20x20_midgame_depth4, "20x20-midgame", 4)->Unit(benchmark::kMillisecond);

}  // namespace reversi::bench

BENCHMARK_MAIN();
