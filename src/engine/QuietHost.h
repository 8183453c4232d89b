#pragma once

#include "engine/SearchHost.h"

namespace reversi {

// A host for searches run outside the window (the command line, counting, benchmarks): it shows
// no progress, draws nothing and never asks to stop.
class QuietHost final : public SearchHost {
public:
    int depthSetting() override { return -1; }
    bool traceOn() override { return false; }
    void showProgress(int) override {}
    void drawBoard() override {}
    void processPendingEvents() override {}
    bool stopRequested() override { return false; }
};

}  // namespace reversi
