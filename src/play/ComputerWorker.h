#pragma once

#include "board/Board.h"
#include "engine/ComputerChoice.h"
#include "engine/MoveAnalysis.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace reversi {

// What the person may change while the computer thinks: the depth control (the progress follows
// it) and the trace switch. The controls write them; the searching thread reads them.
struct LiveSettings {
    std::atomic<int> depth = 0;
    std::atomic<bool> trace = false;
};

// The computer's thinking, on a thread of its own: one job at a time (choosing a move, judging
// every move of a position, or judging a game's moves), reported by signals on the thread that
// owns the worker, from its event loop. A new job or stop() ends the one running; what a stopped
// job would have answered is never reported.
//
// The two threads share nothing but what passes under the worker's lock: the job waiting to be
// taken up and the reports waiting to be delivered, which the owner's thread collects every
// DeliveryMs while a job is under way. Nothing crosses between the threads inside Qt, so
// ThreadSanitizer sees every hand-over.
class ComputerWorker : public QObject {
    Q_OBJECT

public:
    // How often the owner's thread collects the reports: the screen's pace.
    static constexpr int DeliveryMs = 15;

    explicit ComputerWorker(std::shared_ptr<const LiveSettings> live, QObject* parent = nullptr);
    // Stops the choice running and waits for its thread, which gives up within a few hundred nodes.
    ~ComputerWorker() override;

    // Starts choosing the move of `colour` on `model` under `settings`.
    void choose(const BoardModel& model, char colour, const ComputerSettings& settings);
    // Starts judging every legal move of `colour` on `model`, deeper and deeper within `limits`;
    // each depth completed is reported.
    void analyse(const BoardModel& model, char colour, const AnalysisLimits& limits);
    // Starts judging every move of `game` in turn within `limits` a position; each move judged is
    // reported.
    void review(const Game& game, const AnalysisLimits& limits);
    void stop();
    bool running() const { return running_; }

signals:
    // How far the running choice has come, in whole per cent.
    void progressed(int percent);
    // A search by time has begun to search `depth` plies deep.
    void searchDepthReached(int depth);
    // A trial position while the trace is on; positions that come faster than they are delivered
    // are skipped, so the last one is always shown.
    void trialShown(const reversi::BoardModel& model);
    void chosen(const reversi::ComputerChoice& choice);
    void analysed(const reversi::MoveAnalysis& analysis);
    void reviewed(const reversi::MoveReview& move);

private:
    class Job;
    struct Progress {
        int percent;
    };
    struct Depth {
        int depth;
    };
    struct Trial {};
    struct Chosen {
        ComputerChoice choice;
    };
    struct Analysed {
        MoveAnalysis analysis;
    };
    struct Reviewed {
        MoveReview move;
    };
    using Report = std::variant<Progress, Depth, Trial, Chosen, Analysed, Reviewed>;
    struct Posted {
        int job;
        Report report;
    };

    // Queues `work` as the next job, stopping the one running.
    void start(std::function<void(Job&)> work);
    void work(std::stop_token stop);
    // On the searching thread: queues a report of `job` for the owner's thread to collect.
    void post(int job, Report report);
    void offerTrial(int job, const BoardModel& model);
    // On the owner's thread.
    void deliverReports();
    void deliver(const Report& report);

    std::shared_ptr<const LiveSettings> live_;
    int jobs_ = 0;
    bool running_ = false;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    // Guarded by mutex_: the job waiting to be taken up, the one searching (whose stop flag the
    // owner sets), the reports not yet delivered and the last trial position of the trace.
    std::shared_ptr<Job> waiting_;
    std::shared_ptr<Job> searching_;
    std::deque<Posted> reports_;
    std::optional<std::pair<int, BoardModel>> latestTrial_;
    QTimer delivery_;
    // The job whose reports the owner delivers; read on the owner's thread alone.
    int current_ = 0;

    std::jthread thread_;
};

}  // namespace reversi
