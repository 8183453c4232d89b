// reversi_progress: how steadily the computer's progress rises during long searches. For each
// position and depth it runs one search as the computer's turn does and prints how long it took,
// how many times the shown per cent rose, and the longest time it stood still, e.g.
//   build/bench/reversi_progress --size 8 --depth 14 --games 3
// With --rises it prints every rise as it comes. The positions are random middle games of the size (BenchPositions.h), the same every time.
#include "BenchPositions.h"
#include "engine/Search.h"
#include "engine/SearchLimits.h"
#include "engine/SearchObserver.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Times each rise of the per cent shown, as the window's caption would show it.
class TimingObserver final : public reversi::SearchObserver {
public:
    TimingObserver(int depth, bool printRises) : depth_(depth), printRises_(printRises) {}

    int depthSetting() override { return depth_; }
    void showProgress(int percent) override
    {
        if (percent <= shown_)
            return;
        const Clock::time_point now = Clock::now();
        longestStill_ = std::max(longestStill_, Seconds(now - lastRise_));
        lastRise_ = now;
        shown_ = percent;
        ++rises_;
        if (printRises_)
            std::printf("  %7.3fs %3d%%\n", Seconds(now - start_), percent);
    }

    // The search is over: the time since the last rise counts too.
    void end() { longestStill_ = std::max(longestStill_, Seconds(Clock::now() - lastRise_)); }

    int rises() const { return rises_; }
    int shown() const { return shown_; }
    double longestStill() const { return longestStill_; }

private:
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    int depth_;
    bool printRises_;
    Clock::time_point start_ = Clock::now();
    int shown_ = -1;
    int rises_ = 0;
    double longestStill_ = 0;
    Clock::time_point lastRise_ = start_;
};

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Times the rises of the computer's progress during long searches."};
    int size = 8;
    int depth = 14;
    int games = 3;
    int moves = 20;
    int threads = 0;
    std::string strength = "classic";
    bool printRises = false;
    app.add_option("--size", size, "Board size")->check(CLI::Range(reversi::MinBoardSize, reversi::MaxBoardSize));
    app.add_option("--depth", depth, "Search depth")->check(CLI::Range(1, reversi::MaxSearchDepth));
    app.add_option("--games", games, "Middle games to search")->check(CLI::Range(1, 100));
    app.add_option("--moves", moves, "Random moves from the start to each middle game")->check(CLI::Range(0, 200));
    app.add_option("--threads", threads, "Threads, 0 for every core")->check(CLI::Range(0, reversi::MaxSearchThreads));
    app.add_option("--strength", strength, "classic or strong")->check(CLI::IsMember({"classic", "strong"}));
    app.add_flag("--rises", printRises, "Print the time and per cent of every rise");
    CLI11_PARSE(app, argc, argv);

    const reversi::Strength chosen = strength == "strong" ? reversi::Strength::Strong : reversi::Strength::Classic;
    std::printf("%-24s %8s %6s %6s %12s\n", "position", "seconds", "rises", "last", "longest still");
    for (reversi::bench::BenchPosition& p : reversi::bench::RandomMiddleGames(size, moves, games)) {
        TimingObserver observer(depth, printRises);
        const Clock::time_point start = Clock::now();
        reversi::Search(p.model, observer, p.colour, reversi::SearchLimits{depth, 0, threads, chosen});
        observer.end();
        std::printf("%-24s %8.2f %6d %5d%% %11.2fs\n", p.name.c_str(),
                    std::chrono::duration<double>(Clock::now() - start).count(), observer.rises(), observer.shown(),
                    observer.longestStill());
    }
    return 0;
}
