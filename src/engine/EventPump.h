#pragma once

#include "engine/SearchHost.h"

#include <chrono>

namespace reversi {

// Keeps the window alive during a long search: every few thousand nodes it looks at the clock and,
// when the interval has passed, lets pending events run. tick() answers whether to give up.
class EventPump {
public:
    static constexpr std::chrono::milliseconds Interval{40};

    explicit EventPump(SearchHost& host) : host_(host) {}

    bool tick()
    {
        if (--countdown_ > 0)
            return false;
        countdown_ = NodesPerClockRead;
        return poll();
    }

    // Looks at the clock now, lets pending events run when the interval has passed, and answers
    // whether to give up.
    bool poll()
    {
        if (std::chrono::steady_clock::now() >= next_) {
            host_.processPendingEvents();
            next_ = std::chrono::steady_clock::now() + Interval;
        }
        return host_.stopRequested();
    }

private:
    static constexpr int NodesPerClockRead = 1024;

    SearchHost& host_;
    int countdown_ = NodesPerClockRead;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now() + Interval;
};

}  // namespace reversi
