#include "engine/Progress.h"

namespace reversi {

namespace {

// Growth to the power `n`.
std::int64_t BandScale(int n)
{
    std::int64_t scale = 1;
    for (int i = 0; i < n; ++i)
        scale *= DeepeningProgress::Growth;
    return scale;
}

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

DeepeningProgress::DeepeningProgress(SearchObserver& observer, int depth, int iterations, int cells)
    : observer_(observer), depth_(depth), cells_(cells)
{
    for (int i = 0; i < iterations; ++i)
        total_ += BandScale(i) * cells;
}

void DeepeningProgress::beginIteration(int iteration)
{
    bandStart_ = 0;
    for (int i = 0; i < iteration; ++i)
        bandStart_ += BandScale(i) * cells_;
    bandScale_ = BandScale(iteration);
    scanned_ = 0;
}

bool DeepeningProgress::step()
{
    if (observer_.depthSetting() != depth_)
        return true;
    observer_.showProgress(ProgressPercent(bandStart_ + bandScale_ * ++scanned_, total_));
    return !observer_.stopRequested();
}

}  // namespace reversi
