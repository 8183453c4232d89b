#pragma once

#include "engine/SearchObserver.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace reversi {

// The share `done` of `total` as a whole per cent, halves rounded up (2 of 16 cells is 13%).
int ProgressPercent(std::int64_t done, std::int64_t total);

// The progress of one node's scan of its `total` cells: while the depth setting is the node's depth
// (with the setting unchanged, at the root alone), each scanned cell advances the shown progress.
class ScanProgress {
public:
    ScanProgress(SearchObserver& observer, int depth, int total) : observer_(observer), depth_(depth), total_(total) {}

    // One cell scanned. Answers false when the observer has asked to stop.
    bool step();

private:
    SearchObserver& observer_;
    int depth_;
    int total_;
    int scanned_ = 0;
};

// The share of a deepening search's time that has passed, expected from the times of the
// iterations done: each iteration is expected to cost what the last one did times the growth
// between the last two (DefaultGrowth while they are too short to tell), with some margin. An
// iteration that runs past what was expected is taken as nearly done, the rest shrinking as it
// goes on, so that the share keeps rising. Never 1: only the end of the search is.
// `done` holds the seconds of the iterations done, `elapsed` those of the current one, which is
// iteration done.size() of `iterations`.
double ExpectedShare(std::span<const double> done, double elapsed, int iterations, double defaultGrowth);

// The progress of a search that scans the root `iterations` times, each time deeper, towards
// `depth`: the observer the search reports to, passing everything on to `observer` and showing
// the progress. A single scan shows one step per root cell, as ScanProgress does; several show
// the share of the expected time (ExpectedShare) when a scan begins, when the root moves on to a
// cell and whenever the search keeps in touch, so that it rises steadily through the long last
// scan, and 100% at the last cell of the last scan. As for ScanProgress, the progress moves only while the depth setting
// is `depth`, read afresh each time.
class DeepeningProgress final : public SearchObserver {
public:
    DeepeningProgress(SearchObserver& observer, int depth, int iterations, int cells, double defaultGrowth);

    // Scan `iteration` (0 for the first) begins.
    void beginIteration(int iteration);
    // One cell of the current scan. Answers false when the observer has asked to stop.
    bool step();
    // The search is over with every scan done: 100%. For searches without root steps.
    void finish();

    int depthSetting() override { return observer_.depthSetting(); }
    void showProgress(int percent) override { observer_.showProgress(percent); }
    void showSearchDepth(int depth) override { observer_.showSearchDepth(depth); }
    bool traceOn() override { return observer_.traceOn(); }
    void showTrial(const BoardModel& model) override { observer_.showTrial(model); }
    void stillSearching() override;
    bool stopRequested() override { return observer_.stopRequested(); }

private:
    using Clock = std::chrono::steady_clock;

    void showExpectedShare();
    void show(int percent);

    SearchObserver& observer_;
    int depth_;
    int iterations_;
    int cells_;
    double defaultGrowth_;
    int scanned_ = 0;
    int shown_ = -1;
    std::vector<double> done_;  // seconds of each scan done
    Clock::time_point iterationStart_ = Clock::now();
};

}  // namespace reversi
