#pragma once

#include "board/Board.h"

namespace reversi {

// What a search tells whoever asked for it while it runs, and how that one stops it. Only the
// thread that called the search calls its observer; an observer that shows things on another
// thread passes them on. Every call has a quiet default, so a plain SearchObserver watches nothing
// and never asks to stop (the command line, counting, benchmarks).
class SearchObserver {
public:
    virtual ~SearchObserver() = default;

    // The depth the computer is set to think to now, read afresh at every scanned root cell; the
    // progress advances only while it equals the depth of the scan (so it stands still while the
    // person has the depth changed). -1: no depth set, no progress shown.
    virtual int depthSetting() { return -1; }
    // How far the root's scan has come, in whole per cent.
    virtual void showProgress([[maybe_unused]] int percent) {}
    // A search by time has begun to search `depth` plies deep.
    virtual void showSearchDepth([[maybe_unused]] int depth) {}
    // Whether every trial position is to be shown, read afresh at every trial.
    virtual bool traceOn() { return false; }
    // A trial position while the trace is on: a trial stone put down, or taken back.
    virtual void showTrial([[maybe_unused]] const BoardModel& model) {}
    // Called at least every ObserverPoll::Interval while the search runs.
    virtual void stillSearching() {}
    // True once the search is to give up; its result then means nothing.
    virtual bool stopRequested() { return false; }
};

}  // namespace reversi
