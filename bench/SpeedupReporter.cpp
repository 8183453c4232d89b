/*
 * Prints the usual console report and gathers times on the side for two closing tables: median
 * wall time per set of middle games, and full-width against alpha-beta CPU time. The benchmark
 * name is the only link between runs: the text before the first slash tells the engine, and the
 * rest is the key that pairs the two engines on one case.
 */
#include "SpeedupReporter.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <ostream>

namespace reversi::bench {

namespace {

// "AlphaBeta/8x8-after-20-*/depth:10/threads:2" for "AlphaBeta/8x8-after-20-3/depth:10/threads:2";
// nothing for a run that is not one of a set of middle games.
std::optional<std::string> MiddleGameSet(const std::string& name)
{
    const auto after = name.find("-after-");
    if (after == std::string::npos)
        return std::nullopt;
    // Skips the seven characters of "-after-", so in "8x8-after-20-3/depth:10" the dash found is
    // the one behind 20, and the game number up to the slash becomes "*".
    const auto number = name.find('-', after + 7);
    const auto slash = name.find('/', after);
    if (number == std::string::npos || slash == std::string::npos || number > slash)
        return std::nullopt;
    return name.substr(0, number + 1) + "*" + name.substr(slash);
}

}  // namespace

void SpeedupReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates over repetitions are left out, since a mean or deviation would otherwise
        // count as one more game.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.benchmark_name();
        const auto slash = name.find('/');
        const std::string engine = name.substr(0, slash);
        const std::string benchCase = name.substr(slash + 1);
        // Dividing by the run's own unit gives seconds, then milliseconds: 2500 us / 1e6 * 1e3 =
        // 2.5 ms.
        const double ms = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                          benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
        if (engine == ReferenceEngine)
            referenceMs_[benchCase] = ms;
        else if (engine == FastEngine)
            fastMs_[benchCase] = ms;
        // Wall time here, because the CPU time measured by default covers the benchmark's main
        // thread and not the helpers of a threaded search.
        if (const auto set = MiddleGameSet(name))
            middleGameMs_[*set].push_back(run.GetAdjustedRealTime() /
                                          benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond));
    }
}

void SpeedupReporter::Finalize()
{
    std::ostream& medians = GetOutputStream();
    medians << '\n' << std::left << std::setw(60) << "middle games" << std::right << std::setw(8) << "games"
            << std::setw(18) << "median wall ms" << '\n';
    for (auto& [set, ms] : middleGameMs_) {
        std::sort(ms.begin(), ms.end());
        const std::size_t n = ms.size();
        // Nine games give the fifth time; eight give the mean of the fourth and fifth. A set
        // exists only once a time was added, so n is at least 1.
        const double median = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
        medians << std::left << std::setw(60) << set << std::right << std::setw(8) << n << std::setw(18)
                << std::fixed << std::setprecision(1) << median << '\n';
    }
    std::ostream& out = GetOutputStream();
    out << '\n' << std::left << std::setw(28) << "case" << std::right << std::setw(20) << "full-width CPU ms"
        << std::setw(20) << "alpha-beta CPU ms" << std::setw(10) << "speed-up" << '\n'
        << std::fixed;
    for (const auto& [benchCase, fast] : fastMs_) {
        // The precision is set again for each row because the ratio below switches it to 0.
        out << std::left << std::setw(28) << benchCase << std::right << std::setprecision(3);
        // Keys must match in full, so a case with a "/threads:" part finds no full-width time and
        // shows dashes.
        const auto reference = referenceMs_.find(benchCase);
        if (reference == referenceMs_.end())
            out << std::setw(20) << "-" << std::setw(20) << fast << std::setw(10) << "-" << '\n';
        else
            out << std::setw(20) << reference->second << std::setw(20) << fast << std::setw(9)
                << std::setprecision(0) << reference->second / fast << "x\n";
    }
    ConsoleReporter::Finalize();
}

}  // namespace reversi::bench
