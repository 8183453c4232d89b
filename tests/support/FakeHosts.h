#pragma once

#include "engine/ComputerTurn.h"

#include <functional>
#include <string>
#include <vector>

namespace reversi::testing {

// A window stand-in that records what the search and the computer's turn show. `Host` is the
// window interface it stands in for: TurnHost, or one that extends it.
template <class Host = TurnHost>
class BasicRecordingHost : public Host {
public:
    int depth = 4;
    bool trace = false;
    std::string side = "\xB6\xC2";  // 黑
    std::vector<std::string> statuses;
    std::vector<std::string> evaluations;
    std::vector<int> pauses;
    int draws = 0;
    int pendingEventRuns = 0;
    bool stop = false;
    // Runs whenever the host lets pending events run, as a window would run queued input.
    std::function<void()> onPendingEvents;

    int depthSetting() override { return depth; }
    bool traceOn() override { return trace; }
    void showStatus(std::string_view big5) override { statuses.emplace_back(big5); }
    void drawBoard() override
    {
        ++draws;
        processPendingEvents();
    }
    void processPendingEvents() override
    {
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }
    bool stopRequested() override { return stop; }
    std::string sideText() override { return side; }
    void setSideText(std::string_view big5) override { side = big5; }
    void showEvaluation(std::string_view big5) override { evaluations.emplace_back(big5); }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
};

using RecordingHost = BasicRecordingHost<>;

}  // namespace reversi::testing
