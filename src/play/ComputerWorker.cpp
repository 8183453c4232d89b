#include "play/ComputerWorker.h"

#include <mutex>
#include <optional>

namespace reversi {

// One choice: the observer its search reports to, on the searching thread. What it reports goes
// to the worker's thread as queued calls, which the worker drops once the job is no longer its
// current one.
class ComputerWorker::Job final : public SearchObserver {
public:
    Job(ComputerWorker& worker, int id, std::shared_ptr<const LiveSettings> live)
        : worker_(worker), id_(id), live_(std::move(live))
    {
    }

    int id() const { return id_; }
    void requestStop() { stop_ = true; }

    int depthSetting() override { return live_->depth.load(std::memory_order_relaxed); }
    bool traceOn() override { return live_->trace.load(std::memory_order_relaxed); }
    void showProgress(int percent) override
    {
        post([percent](ComputerWorker& worker) { emit worker.progressed(percent); });
    }
    void showSearchDepth(int depth) override
    {
        post([depth](ComputerWorker& worker) { emit worker.searchDepthReached(depth); });
    }
    void showTrial(const BoardModel& model) override
    {
        {
            const std::scoped_lock lock(trialMutex_);
            latestTrial_ = model;
        }
        if (!trialPosted_.exchange(true))
            post([id = id_](ComputerWorker& worker) { worker.showLatestTrial(id); });
    }
    bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

    // The last trial position shown since the last call, if any.
    std::optional<BoardModel> takeTrial()
    {
        const std::scoped_lock lock(trialMutex_);
        trialPosted_ = false;
        return std::exchange(latestTrial_, std::nullopt);
    }

    // Runs `report` on the worker's thread, unless the job has been replaced or stopped by then.
    template <typename Report>
    void post(Report report)
    {
        QMetaObject::invokeMethod(
            &worker_,
            [worker = &worker_, id = id_, report] {
                if (worker->job_ && worker->job_->id() == id && !worker->job_->stopRequested())
                    report(*worker);
            },
            Qt::QueuedConnection);
    }

private:
    ComputerWorker& worker_;
    const int id_;
    const std::shared_ptr<const LiveSettings> live_;
    std::atomic<bool> stop_ = false;
    std::mutex trialMutex_;
    std::optional<BoardModel> latestTrial_;
    std::atomic<bool> trialPosted_ = false;
};

ComputerWorker::ComputerWorker(std::shared_ptr<const LiveSettings> live, QObject* parent)
    : QObject(parent), live_(std::move(live)), runner_(new QObject)
{
    thread_.setObjectName(QStringLiteral("computer"));
    runner_->moveToThread(&thread_);
    thread_.start();
}

ComputerWorker::~ComputerWorker()
{
    stop();
    thread_.quit();
    thread_.wait();
    delete runner_;
}

void ComputerWorker::choose(const BoardModel& model, char colour, const ComputerSettings& settings)
{
    stop();
    job_ = std::make_shared<Job>(*this, ++jobs_, live_);
    running_ = true;
    QMetaObject::invokeMethod(
        runner_,
        [job = job_, model, colour, settings] {
            BoardModel scratch = model;
            const ComputerChoice choice = ChooseComputerMove(scratch, *job, colour, settings);
            job->post([id = job->id(), choice](ComputerWorker& worker) { worker.finish(id, choice); });
        },
        Qt::QueuedConnection);
}

void ComputerWorker::stop()
{
    if (job_)
        job_->requestStop();
    running_ = false;
}

void ComputerWorker::showLatestTrial(int job)
{
    if (const std::optional<BoardModel> trial = job_->takeTrial(); trial && job_->id() == job)
        emit trialShown(*trial);
}

void ComputerWorker::finish(int job, const ComputerChoice& choice)
{
    if (job != job_->id())
        return;
    running_ = false;
    emit chosen(choice);
}

}  // namespace reversi
