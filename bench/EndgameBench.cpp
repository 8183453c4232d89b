#include "board/BoardText.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The exact solver on the published FFO endgame test positions #40 to #44 (8 x 8, 20 to 23 empty
// cells), one by one and all five in a row, on every core: time, positions searched and positions
// per second. Each solve checks its score against the published one.
namespace reversi::bench {

namespace {

struct Endgame {
    const char* name;
    const char* cells;  // row by row from the top, as --board takes them
    char colour;
    int score;          // the published exact score for the side to move
};

constexpr Endgame Ffo[] = {
    {"ffo40", "W..WWWWB.WWWWWWBWWBBWWWBWWBWWWBBWWWWWWBB...WWWWB....W..B........", Black, 38},
    {"ffo41", ".WWWWW....WWWWB..WWWWWW.BBBBBWW..BBWWB..WWBWBB....WBBW...WWW..W.", Black, 0},
    {"ffo42", "..WWW.......BB.WWWWWWBWW.WWWWBWWB.WWWBBW...WWBWW...WWWBW..WWWW..", Black, 6},
    {"ffo43", "..BBBBB...BBBB...WWWBB...WWBBBB..WWBBBW.WWWWBWW....BWB....BBBBB.", White, -12},
    {"ffo44", "..W.B.W...W.BW.W.WWBBBWWWWWWBBBWWWWWBB..BBWWBW....BBBB.....BBB..", White, -14},
};

std::int64_t Solve(const Endgame& endgame)
{
    SearchObserver quiet;
    const ExactResult result = SolveExactly(ParseBoardText(endgame.cells, 8), endgame.colour, quiet, {});
    if (result.score != endgame.score)
        throw std::logic_error(std::string(endgame.name) + ": solved " + std::to_string(result.score));
    return result.nodes;
}

void Run(benchmark::State& state, const std::vector<Endgame>& endgames)
{
    std::int64_t nodes = 0;
    for (auto _ : state)
        for (const Endgame& endgame : endgames)
            nodes += Solve(endgame);
    const auto total = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void RegisterAll()
{
    const auto add = [](const std::string& name, std::vector<Endgame> endgames) {
        benchmark::RegisterBenchmark(("SolveExactly/" + name).c_str(),
                                     [endgames](benchmark::State& state) { Run(state, endgames); })
            ->Unit(benchmark::kSecond)
            ->UseRealTime()
            ->Iterations(1);
    };
    for (const Endgame& endgame : Ffo)
        add(endgame.name, {endgame});
    add("ffo40-44", std::vector<Endgame>(std::begin(Ffo), std::end(Ffo)));
}

}  // namespace

}  // namespace reversi::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    reversi::bench::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
