#pragma once

#include "board/Board.h"
#include "engine/ComputerChoice.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace reversi {

// What the person may change while the computer thinks: the depth control (the progress follows
// it) and the trace switch. The controls write them; the searching thread reads them.
struct LiveSettings {
    std::atomic<int> depth = 0;
    std::atomic<bool> trace = false;
};

// The computer's thinking, on a thread of its own: one choice at a time, reported by queued
// signals on the thread that owns the worker. A new choice or stop() ends the one running; what a
// stopped choice would have answered is never reported.
class ComputerWorker : public QObject {
    Q_OBJECT

public:
    explicit ComputerWorker(std::shared_ptr<const LiveSettings> live, QObject* parent = nullptr);
    // Stops the choice running and waits for its thread, which gives up within a few hundred nodes.
    ~ComputerWorker() override;

    // Starts choosing the move of `colour` on `model` under `settings`.
    void choose(const BoardModel& model, char colour, const ComputerSettings& settings);
    void stop();
    bool running() const { return running_; }

signals:
    // How far the running choice has come, in whole per cent.
    void progressed(int percent);
    // A search by time has begun to search `depth` plies deep.
    void searchDepthReached(int depth);
    // A trial position while the trace is on; positions that come faster than they are taken
    // are skipped, so the last one is always shown.
    void trialShown(const reversi::BoardModel& model);
    void chosen(const reversi::ComputerChoice& choice);

private:
    class Job;

    void showLatestTrial(int job);
    void finish(int job, const reversi::ComputerChoice& choice);

    std::shared_ptr<const LiveSettings> live_;
    QThread thread_;
    // Lives on thread_: the jobs are queued to it and run there one after another.
    QObject* runner_;
    std::shared_ptr<Job> job_;
    int jobs_ = 0;
    bool running_ = false;
};

}  // namespace reversi
