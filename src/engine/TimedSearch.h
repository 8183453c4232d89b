#pragma once

#include "engine/Search.h"
#include "engine/SearchLimits.h"
#include "engine/SearchObserver.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace reversi {

// The observer as a search by time sees it. The deadline joins the observer's stop requests once
// the first depth is under way (depth 1 always completes); the progress shown is the share of the
// time used, on every progress step and whenever the search keeps in touch; and the depth setting
// reads as the depth being searched, so that a search's root scan shows that progress. A time
// beyond MaxSecondsPerMove is taken as that, so that the clock's count never overflows.
class TimedObserver final : public SearchObserver {
public:
    TimedObserver(SearchObserver& observer, double seconds)
        : observer_(observer),
          start_(Clock::now()),
          limit_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Bounded(seconds)))),
          deadline_(start_ + limit_)
    {
    }

    // The search of `depth` plies begins.
    void beginDepth(int depth)
    {
        depth_ = depth;
        observer_.showSearchDepth(depth);
    }
    bool timeUp() const { return Clock::now() >= deadline_; }
    // The search is over: the progress shows 100%.
    void finish() { observer_.showProgress(100); }

    int depthSetting() override { return depth_; }
    bool traceOn() override { return observer_.traceOn(); }
    void showProgress(int) override { showTimeUsed(); }
    void showTrial(const BoardModel& model) override { observer_.showTrial(model); }
    void stillSearching() override
    {
        showTimeUsed();
        observer_.stillSearching();
    }
    bool stopRequested() override { return observer_.stopRequested() || (depth_ > 1 && timeUp()); }
    void showSearchDepth(int depth) override { observer_.showSearchDepth(depth); }

private:
    using Clock = std::chrono::steady_clock;

    // 0 for a time that is not above 0 (NaN among them).
    static double Bounded(double seconds) { return seconds > 0 ? std::min(seconds, MaxSecondsPerMove) : 0; }

    // Short of 100% until the search is over.
    void showTimeUsed()
    {
        const auto used = static_cast<double>((Clock::now() - start_).count());
        const double share = limit_.count() > 0 ? used / static_cast<double>(limit_.count()) : 1;
        observer_.showProgress(static_cast<int>(std::min(share * 100, 99.0)));
    }

    SearchObserver& observer_;
    Clock::time_point start_;
    Clock::duration limit_;
    Clock::time_point deadline_;
    int depth_ = 0;
};

// Searches depth 1, 2, 3, ... up to `lastDepth` (at least 1) with `searchAt(depth)`, which answers nothing when
// it was stopped, until the time is up; answers with the result of the deepest depth completed.
template <typename SearchAt>
SearchResult DeepenByTime(TimedObserver& timed, int lastDepth, SearchAt searchAt)
{
    SearchResult result;
    for (int depth = 1; depth <= std::max(lastDepth, 1); ++depth) {
        timed.beginDepth(depth);
        const std::optional<SearchResult> searched = searchAt(depth);
        if (!searched)
            break;
        result = *searched;
        if (timed.timeUp())
            break;
    }
    timed.finish();
    return result;
}

// The deepest search by time worth making where the bit boards apply: from one ply short of the
// empty cells on, every line ends on a full board and a deeper search searches the same tree.
inline int DeepestUsefulDepth(const BoardModel& model)
{
    int empties = 0;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            empties += model.board.at(x, y) == Empty;
    return std::min(MaxSearchDepth, std::max(1, empties - 1));
}

}  // namespace reversi
