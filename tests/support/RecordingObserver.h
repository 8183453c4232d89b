#pragma once

#include "board/Side.h"
#include "engine/SearchObserver.h"

#include <functional>
#include <string>
#include <vector>

namespace reversi::testing {

// How the recording observers write down a status line: "progress 13", "result B", "turn W",
// "pass B", and "thinking" as the computer's turn begins.
inline std::string ProgressStatus(int percent) { return "progress " + std::to_string(percent); }
inline std::string ResultStatus(char result) { return std::string("result ") + result; }
inline std::string TurnStatus(Side side) { return std::string("turn ") + Colour(side); }
inline std::string PassStatus(Side side) { return std::string("pass ") + Colour(side); }

// The percentages among recorded status lines, in order.
inline std::vector<int> Percentages(const std::vector<std::string>& statuses)
{
    std::vector<int> percents;
    for (const std::string& status : statuses)
        if (status.starts_with("progress "))
            percents.push_back(std::stoi(status.substr(9)));
    return percents;
}

// An observer that records what a search shows. `Observer` is the interface it stands in for:
// SearchObserver, or one that extends it.
template <class Observer = SearchObserver>
class BasicRecordingObserver : public Observer {
public:
    int depth = 4;
    bool trace = false;
    // Every status line, in order, as the functions above write them.
    std::vector<std::string> statuses;
    // The trial positions shown.
    int trials = 0;
    int stillSearchingCalls = 0;
    // The depths a search by time began, in order.
    std::vector<int> searchDepths;
    bool stop = false;
    // Runs whenever the search says it is still searching.
    std::function<void()> onStillSearching;

    int depthSetting() override { return depth; }
    bool traceOn() override { return trace; }
    void showProgress(int percent) override { statuses.push_back(ProgressStatus(percent)); }
    void showTrial(const BoardModel&) override { ++trials; }
    void stillSearching() override
    {
        ++stillSearchingCalls;
        if (onStillSearching)
            onStillSearching();
    }
    bool stopRequested() override { return stop; }
    void showSearchDepth(int depth) override { searchDepths.push_back(depth); }
};

using RecordingObserver = BasicRecordingObserver<>;

}  // namespace reversi::testing
