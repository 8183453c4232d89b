#pragma once

#include "engine/SearchObserver.h"

#include <cstdint>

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

// The progress of a search that scans the root `iterations` times, each time deeper, towards
// `depth`, shown as one steady climb from the first cell of the first scan to 100% at the last cell
// of the last. Each scan fills a band of the bar, each band Growth times wider than the one
// before, as each deeper search costs about that many times more. As for ScanProgress, a cell
// advances the bar only while the depth setting is `depth`, read afresh at every cell; a single iteration shows what ScanProgress shows.
class DeepeningProgress {
public:
    static constexpr std::int64_t Growth = 8;

    DeepeningProgress(SearchObserver& observer, int depth, int iterations, int cells);

    // Scan `iteration` (0 for the first) begins.
    void beginIteration(int iteration);
    // One cell of the current scan. Answers false when the observer has asked to stop.
    bool step();

private:
    SearchObserver& observer_;
    int depth_;
    int cells_;
    std::int64_t total_ = 0;      // the width of the whole bar, in cells
    std::int64_t bandStart_ = 0;  // where the current scan's band starts, in cells
    std::int64_t bandScale_ = 1;  // how many bar cells one cell of the current scan is worth
    int scanned_ = 0;
};

}  // namespace reversi
