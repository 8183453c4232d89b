#include "play/ComputerWorker.h"

namespace reversi {

// One choice, and the observer its search reports to on the searching thread.
class ComputerWorker::Job final : public SearchObserver {
public:
    Job(ComputerWorker& worker, int id, const BoardModel& model, char colour, const ComputerSettings& settings,
        std::shared_ptr<const LiveSettings> live)
        : id(id), worker_(worker), model_(model), colour_(colour), settings_(settings), live_(std::move(live))
    {
    }

    ComputerChoice run()
    {
        BoardModel scratch = model_;
        return ChooseComputerMove(scratch, *this, colour_, settings_);
    }
    void requestStop() { stop_ = true; }

    int depthSetting() override { return live_->depth.load(std::memory_order_relaxed); }
    bool traceOn() override { return live_->trace.load(std::memory_order_relaxed); }
    void showProgress(int percent) override { worker_.post(id, Progress{percent}); }
    void showSearchDepth(int depth) override { worker_.post(id, Depth{depth}); }
    void showTrial(const BoardModel& model) override { worker_.offerTrial(id, model); }
    bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

    const int id;

private:
    ComputerWorker& worker_;
    const BoardModel model_;
    const char colour_;
    const ComputerSettings settings_;
    const std::shared_ptr<const LiveSettings> live_;
    std::atomic<bool> stop_ = false;
};

ComputerWorker::ComputerWorker(std::shared_ptr<const LiveSettings> live, QObject* parent)
    : QObject(parent), live_(std::move(live))
{
    thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

ComputerWorker::~ComputerWorker()
{
    stop();
    thread_.request_stop();
    thread_.join();
}

void ComputerWorker::choose(const BoardModel& model, char colour, const ComputerSettings& settings)
{
    stop();
    auto job = std::make_shared<Job>(*this, ++jobs_, model, colour, settings, live_);
    current_ = job->id;
    running_ = true;
    {
        const std::scoped_lock lock(mutex_);
        waiting_ = std::move(job);
    }
    wake_.notify_one();
}

void ComputerWorker::stop()
{
    {
        const std::scoped_lock lock(mutex_);
        if (searching_)
            searching_->requestStop();
        waiting_.reset();
    }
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
            if (!wake_.wait(lock, stop, [this] { return waiting_ != nullptr; }))
                return;
            job = searching_ = std::exchange(waiting_, nullptr);
        }
        const ComputerChoice choice = job->run();
        if (!job->stopRequested())
            post(job->id, Chosen{choice});
        const std::scoped_lock lock(mutex_);
        searching_.reset();
    }
}

void ComputerWorker::post(int job, Report report)
{
    bool first = false;
    {
        const std::scoped_lock lock(mutex_);
        reports_.push_back({job, std::move(report)});
        first = !std::exchange(deliveryPosted_, true);
    }
    if (first)
        QMetaObject::invokeMethod(this, &ComputerWorker::deliverReports, Qt::QueuedConnection);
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
    post(job, Trial{});
}

void ComputerWorker::deliverReports()
{
    std::deque<Posted> reports;
    {
        const std::scoped_lock lock(mutex_);
        deliveryPosted_ = false;
        reports.swap(reports_);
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
    } else {
        running_ = false;
        emit chosen(std::get<Chosen>(report).choice);
    }
}

}  // namespace reversi
