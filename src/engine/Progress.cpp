#include "engine/Progress.h"

#include <algorithm>

namespace reversi {

namespace {

// The constants below were chosen by replaying the iteration times of searches on every size
// (bench/reversi_progress) and counting how often the per cent shown stood still for over a
// second. The growth from one iteration to the next swings (8 x 8 middle games, two plies apart:
// 4 to 26 times), so no estimate is right for long: a search that ends early jumps to 100%, one
// that runs long rises ever more slowly.
//
// An iteration is expected to take this share of what the larger of the last two growths foretells.
constexpr double Foretold = 0.75;
// Once an iteration has used all but this share of its expected time, what is left of it stays at
// that share: the bar keeps rising as the time passes, more slowly, without filling.
constexpr double TailShare = 0.8;
// Each iteration after the current one is expected to grow this much more than the last growth,
// as deeper searches grow faster.
constexpr double LaterGrowth = 1.25;
// Iterations shorter than this are too short for their ratio to tell the growth (starting the
// helper threads alone takes about a millisecond), and a ratio below MinGrowth tells of the
// machine's load changing rather than of the search.
constexpr double ShortestMeasured = 0.01;
constexpr double MinGrowth = 2;
constexpr double MaxGrowth = 64;

// The larger of the last two growths measured, or `defaultGrowth` while none can be.
double Growth(std::span<const double> done, double defaultGrowth)
{
    double growth = 0;
    int measured = 0;
    for (std::size_t i = done.size(); i-- > 1 && measured < 2;)
        if (done[i - 1] >= ShortestMeasured && done[i] >= MinGrowth * done[i - 1]) {
            growth = std::max(growth, done[i] / done[i - 1]);
            ++measured;
        }
    return measured > 0 ? std::min(growth, MaxGrowth) : defaultGrowth;
}

// The seconds the current iteration has still to run when `elapsed` have passed of the `expected`.
double Remaining(double expected, double elapsed) { return std::max(expected - elapsed, TailShare * expected); }

}  // namespace

int ProgressPercent(std::int64_t done, std::int64_t total)
{
    // floor(done * 100 / total + 1/2), worked out exactly in integers.
    return static_cast<int>((200 * done + total) / (2 * total));
}

bool ScanProgress::step()
{
    if (observer_.depthSetting() != depth_)
        return true;
    observer_.showProgress(ProgressPercent(++scanned_, total_));
    return !observer_.stopRequested();
}

double ExpectedShare(std::span<const double> done, double elapsed, int iterations, double defaultGrowth)
{
    if (done.empty())
        return 0;
    const double growth = Growth(done, defaultGrowth);
    const double expected = Foretold * growth * std::max(done.back(), ShortestMeasured / growth);
    const double current = elapsed + Remaining(expected, elapsed);
    double later = 0;
    double next = current;
    for (auto i = static_cast<int>(done.size()) + 1; i < iterations; ++i) {
        next *= LaterGrowth * growth;
        later += next;
    }
    double past = elapsed;
    for (const double seconds : done)
        past += seconds;
    return past / (past + (current - elapsed) + later);
}

DeepeningProgress::DeepeningProgress(SearchObserver& observer, int depth, int iterations, int cells,
                                     double defaultGrowth)
    : observer_(observer), depth_(depth), iterations_(iterations), cells_(cells), defaultGrowth_(defaultGrowth)
{
}

void DeepeningProgress::beginIteration(int iteration)
{
    const Clock::time_point now = Clock::now();
    if (iteration > 0)
        done_.push_back(std::chrono::duration<double>(now - iterationStart_).count());
    iterationStart_ = now;
    scanned_ = 0;
    if (iterations_ > 1)
        showExpectedShare();
}

bool DeepeningProgress::step()
{
    ++scanned_;
    if (iterations_ == 1) {
        if (observer_.depthSetting() == depth_)
            observer_.showProgress(ProgressPercent(scanned_, cells_));
    } else if (scanned_ == cells_ && static_cast<int>(done_.size()) == iterations_ - 1) {
        show(100);
    } else {
        showExpectedShare();
    }
    return !observer_.stopRequested();
}

void DeepeningProgress::finish() { show(100); }

void DeepeningProgress::stillSearching()
{
    if (iterations_ > 1)
        showExpectedShare();
    observer_.stillSearching();
}

void DeepeningProgress::showExpectedShare()
{
    const double elapsed = std::chrono::duration<double>(Clock::now() - iterationStart_).count();
    const double share = ExpectedShare(done_, elapsed, iterations_, defaultGrowth_);
    show(std::min(static_cast<int>(share * 100), 99));
}

// Shows `percent` when the depth setting allows and it is more than the progress shown so far.
void DeepeningProgress::show(int percent)
{
    if (observer_.depthSetting() != depth_ || percent <= shown_)
        return;
    shown_ = percent;
    observer_.showProgress(percent);
}

}  // namespace reversi
