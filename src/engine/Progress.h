#pragma once

#include "engine/SearchHost.h"

namespace reversi {

// The share of the root's cells scanned so far as a whole per cent, halves rounded up (2 of 16
// cells is 13%).
int ProgressPercent(int scanned, int total);

// The progress of one node's scan of its `total` cells: while the depth box shows the node's depth
// (with the box unchanged, at the root alone), each scanned cell advances the shown progress and
// lets pending events run.
class ScanProgress {
public:
    ScanProgress(SearchHost& host, int depth, int total) : host_(host), depth_(depth), total_(total) {}

    // One cell scanned. Answers false when the host has asked to stop.
    bool step();

private:
    SearchHost& host_;
    int depth_;
    int total_;
    int scanned_ = 0;
};

}  // namespace reversi
