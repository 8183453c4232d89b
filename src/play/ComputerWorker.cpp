/*
 * Runs searches one after another on a single long-lived thread and hands their results to the
 * owner's thread through a queue. The owner's calls wrap the work in a numbered job and leave it
 * in a one-place slot; the searching thread takes it up and posts reports tagged with that number.
 * A timer on the owner's thread empties the queue and emits signals for the current number alone.
 * The mutex guards the slot and the queue, while a stop reaches a running search through the job's
 * atomic flag.
 */
#include "play/ComputerWorker.h"

namespace reversi {

// One job, and the observer its search reports to on the searching thread.
class ComputerWorker::Job final : public SearchObserver {
public:
    Job(ComputerWorker& worker, int id, std::function<void(Job&)> work, std::shared_ptr<const LiveSettings> live)
        : id(id), worker_(worker), work_(std::move(work)), live_(std::move(live))
    {
    }

    void run() { work_(*this); }
    void report(Report report) { worker_.post(id, std::move(report)); }
    void requestStop() { stop_ = true; }

    int depthSetting() override { return live_->depth.load(std::memory_order_relaxed); }
    bool traceOn() override { return live_->trace.load(std::memory_order_relaxed); }
    void showProgress(int percent) override { worker_.post(id, Progress{percent}); }
    void showSearchDepth(int depth) override { worker_.post(id, Depth{depth}); }
    void showTrial(const BoardModel& model) override { worker_.offerTrial(id, model); }
    // Relaxed order is enough: the flag publishes no other data, and the search only has to see it
    // eventually.
    bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

    const int id;

private:
    ComputerWorker& worker_;
    const std::function<void(Job&)> work_;
    const std::shared_ptr<const LiveSettings> live_;
    std::atomic<bool> stop_ = false;
};

ComputerWorker::ComputerWorker(std::shared_ptr<const LiveSettings> live, QObject* parent)
    : QObject(parent), live_(std::move(live))
{
    delivery_.setInterval(DeliveryMs);
    connect(&delivery_, &QTimer::timeout, this, &ComputerWorker::deliverReports);
    // Started last, because work() uses the mutex, the condition and the slots at once.
    thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

ComputerWorker::~ComputerWorker()
{
    // The order matters: stop() makes a running search give up and empties the slot,
    // request_stop() then wakes the idle wait, and join() returns before the members the thread
    // uses are destroyed. Without stop(), the join would last as long as the search.
    stop();
    thread_.request_stop();
    thread_.join();
}

void ComputerWorker::choose(const BoardModel& model, char colour, const ComputerSettings& settings)
{
    // Everything is captured by value, since the job runs after this call has returned and the
    // caller's objects may be gone.
    start([model, colour, settings](Job& job) {
        // The captured board is const inside the lambda, so the search gets a copy it may change.
        BoardModel scratch = model;
        const ComputerChoice choice = ChooseComputerMove(scratch, job, colour, settings);
        if (!job.stopRequested())
            job.report(Chosen{choice});
    });
}

void ComputerWorker::analyse(const BoardModel& model, char colour, const AnalysisLimits& limits)
{
    start([model, colour, limits](Job& job) {
        DeepenMoveAnalysis(model, colour, limits, job, [&job](const MoveAnalysis& analysis) {
            if (!job.stopRequested())
                job.report(Analysed{analysis});
        });
    });
}

void ComputerWorker::review(const Game& game, const AnalysisLimits& limits)
{
    start([game, limits](Job& job) {
        ReviewGame(game, limits, job, [&job](const MoveReview& move) {
            if (!job.stopRequested())
                job.report(Reviewed{move});
        });
    });
}

void ComputerWorker::start(std::function<void(Job&)> work)
{
    // The old search may still be winding down when the new job is queued; the thread takes that
    // up once run() has returned. If job 3 is stopped for job 4, late reports tagged 3 no longer
    // match current_ and are dropped.
    stop();
    auto job = std::make_shared<Job>(*this, ++jobs_, std::move(work), live_);
    current_ = job->id;
    running_ = true;
    {
        const std::scoped_lock lock(mutex_);
        waiting_ = std::move(job);
    }
    wake_.notify_one();
    delivery_.start();
}

void ComputerWorker::stop()
{
    {
        const std::scoped_lock lock(mutex_);
        if (searching_)
            searching_->requestStop();
        waiting_.reset();
    }
    // Job numbers start at 1, so 0 matches no report, including those still in the queue.
    current_ = 0;
    running_ = false;
}

// The searching thread: takes up one job after another until the worker goes.
void ComputerWorker::work(std::stop_token stop)
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            // The wait returns false only when a stop is requested and the slot is empty.
            if (!wake_.wait(lock, stop, [this] { return waiting_ != nullptr; }))
                return;
            // Both slots change under one lock, so stop() finds the job in one or the other, never
            // in between.
            job = searching_ = std::exchange(waiting_, nullptr);
        }
        // Runs without the lock, because the job's reports take it themselves.
        job->run();
        const std::scoped_lock lock(mutex_);
        searching_.reset();
    }
}

void ComputerWorker::post(int job, Report report)
{
    const std::scoped_lock lock(mutex_);
    reports_.push_back({job, std::move(report)});
}

// Keeps the last trial position only, with one report waiting for it at most.
void ComputerWorker::offerTrial(int job, const BoardModel& model)
{
    {
        const std::scoped_lock lock(mutex_);
        const bool waiting = latestTrial_.has_value();
        latestTrial_.emplace(job, model);
        if (waiting)
            return;
    }
    // Posted after the lock is released, as post() takes the same mutex, which is not recursive.
    post(job, Trial{});
}

// Collects what the searching thread reported, and stops collecting once it has nothing more to do.
void ComputerWorker::deliverReports()
{
    // The queue is swapped out so that signals are emitted without the lock; a receiver that calls
    // start() or stop() would otherwise deadlock.
    std::deque<Posted> reports;
    {
        const std::scoped_lock lock(mutex_);
        reports.swap(reports_);
        if (!waiting_ && !searching_ && !latestTrial_)
            delivery_.stop();
    }
    // A receiver may start another choice or stop this one: the reports of a job no longer
    // current are dropped as they come.
    for (const Posted& posted : reports)
        if (posted.job == current_)
            deliver(posted.report);
}

void ComputerWorker::deliver(const Report& report)
{
    if (const auto* progress = std::get_if<Progress>(&report)) {
        emit progressed(progress->percent);
    } else if (const auto* depth = std::get_if<Depth>(&report)) {
        emit searchDepthReached(depth->depth);
    } else if (std::holds_alternative<Trial>(report)) {
        std::optional<std::pair<int, BoardModel>> trial;
        {
            const std::scoped_lock lock(mutex_);
            trial = std::exchange(latestTrial_, std::nullopt);
        }
        if (trial && trial->first == current_)
            emit trialShown(trial->second);
    } else if (const auto* analysed = std::get_if<Analysed>(&report)) {
        // The local variable hides the signal of the same name, hence this->.
        emit this->analysed(analysed->analysis);
    } else if (const auto* reviewed = std::get_if<Reviewed>(&report)) {
        emit this->reviewed(reviewed->move);
    } else {
        // Cleared before the signal, so that a receiver starting another job does not have its
        // running_ overwritten. This branch takes whatever is left as Chosen: a new kind of report
        // needs its own branch above, or std::get throws.
        running_ = false;
        emit chosen(std::get<Chosen>(report).choice);
    }
}

}  // namespace reversi
