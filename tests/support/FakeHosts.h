#pragma once

#include "engine/ComputerTurn.h"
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

// A window stand-in that records what the computer's turn shows. `Host` is the window interface
// it stands in for: TurnHost, or one that extends it.
template <class Host = TurnHost>
class BasicRecordingHost : public BasicRecordingObserver<Host> {
public:
    std::vector<MoveScore> evaluations;
    // What the host's menu settings say of the computer's play.
    ComputerSettings computer;
    std::vector<int> pauses;
    int draws = 0;
    int pendingEventRuns = 0;
    int gameChanges = 0;
    // Runs whenever the host lets pending events run, as a window would run queued input.
    std::function<void()> onPendingEvents;

    void showTrial(const BoardModel& model) override
    {
        BasicRecordingObserver<Host>::showTrial(model);
        drawBoard();
    }
    void stillSearching() override
    {
        BasicRecordingObserver<Host>::stillSearching();
        processPendingEvents();
    }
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
    void showThinking() override { this->statuses.emplace_back("thinking"); }
    ComputerSettings computerSettings() override { return computer; }
    void showEvaluation(const MoveScore& score) override { evaluations.push_back(score); }
    void showResult(char result) override { this->statuses.push_back(ResultStatus(result)); }
    void showTurn(Side side) override { this->statuses.push_back(TurnStatus(side)); }
    void showPass(Side side) override { this->statuses.push_back(PassStatus(side)); }
    void showShallowChoice() override { this->statuses.emplace_back("shallow choice"); }
    void gameChanged() override { ++gameChanges; }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
};

using RecordingHost = BasicRecordingHost<>;

}  // namespace reversi::testing
