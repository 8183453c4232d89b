#pragma once

#include "engine/SearchObserver.h"

#include <chrono>

namespace reversi {

// How a long search keeps in touch with its observer without slowing down: every few thousand
// nodes it looks at the clock and, when the interval has passed, tells the observer it is still
// searching. tick() answers whether to give up.
class ObserverPoll {
public:
    static constexpr std::chrono::milliseconds Interval{40};

    explicit ObserverPoll(SearchObserver& observer) : observer_(observer) {}

    bool tick()
    {
        if (--countdown_ > 0)
            return false;
        countdown_ = NodesPerClockRead;
        return poll();
    }

    // Looks at the clock now, tells the observer when the interval has passed, and answers whether
    // to give up.
    bool poll()
    {
        if (std::chrono::steady_clock::now() >= next_) {
            observer_.stillSearching();
            next_ = std::chrono::steady_clock::now() + Interval;
        }
        return observer_.stopRequested();
    }

private:
    static constexpr int NodesPerClockRead = 1024;

    SearchObserver& observer_;
    int countdown_ = NodesPerClockRead;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now() + Interval;
};

}  // namespace reversi
