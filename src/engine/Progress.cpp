#include "engine/Progress.h"

#include "board/Texts.h"

namespace reversi {

std::string ProgressText(int scanned, int total)
{
    // floor(scanned * 100 / total + 1/2), worked out exactly in integers.
    const int percent = (200 * scanned + total) / (2 * total);
    return std::string(texts::Thinking) + std::to_string(percent) + "%";
}

bool ScanProgress::step()
{
    if (host_.depthSetting() != depth_)
        return true;
    host_.showStatus(ProgressText(++scanned_, total_));
    host_.processPendingEvents();
    return !host_.stopRequested();
}

}  // namespace reversi
