#include "engine/Progress.h"

namespace reversi {

int ProgressPercent(int scanned, int total)
{
    // floor(scanned * 100 / total + 1/2), worked out exactly in integers.
    return (200 * scanned + total) / (2 * total);
}

bool ScanProgress::step()
{
    if (host_.depthSetting() != depth_)
        return true;
    host_.showProgress(ProgressPercent(++scanned_, total_));
    host_.processPendingEvents();
    return !host_.stopRequested();
}

}  // namespace reversi
