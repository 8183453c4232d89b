#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace reversi::bench {

// The first part of every search benchmark's name; the rest names the case.
inline constexpr const char* ReferenceEngine = "FullWidth";
inline constexpr const char* FastEngine = "AlphaBeta";

// The console report, followed by a table that sets each fast-engine run beside the full-width
// run of the same case ("<engine>/<case>") with the speed-up between them, and by the median wall
// time of each set of middle games ("<engine>/<size>-after-<moves>-<n>/<rest>", over n). The
// speed-up compares CPU time, which other work on a shared machine disturbs less than the wall
// clock; the medians are wall time, which is what the threads shorten.
class SpeedupReporter : public benchmark::ConsoleReporter {
public:
    explicit SpeedupReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> referenceMs_;  // CPU time per search, by case
    std::map<std::string, double> fastMs_;
    std::map<std::string, std::vector<double>> middleGameMs_;  // wall time per search, by set
};

}  // namespace reversi::bench
