#pragma once

#include <algorithm>
#include <thread>

namespace reversi {

namespace strong {
class Weights;
}

// The limits of what the computer may be asked, the same in the window's settings, on the
// program's command line and in the tool. The deepest search the depth setting and a search by
// time go to:
inline constexpr int MaxSearchDepth = 20;
// The most threads a search may be given, more than the cores of any machine it runs on (beyond
// those, threads only wait for one another):
inline constexpr int MaxSearchThreads = 256;
// The longest the computer may think about one move, in seconds; a longer time is taken as this.
inline constexpr double MaxSecondsPerMove = 3600;

// Which evaluation and search the computer plays with: the classic weighted stone count with its
// full-width search's exact results, or the strong evaluation learned in training with the strong
// search (StrongSearch.h).
enum class Strength { Classic, Strong };

// How long the computer may think about one move.
//
// With `seconds` 0 the search goes to `depth` plies exactly. With `seconds` above 0 it deepens
// one ply at a time, from 1 up to 20, and answers with the result of the deepest depth it
// completed within that time; depth 1 always completes, however long it takes. `threads` is how
// many threads search at once (at most MaxSearchThreads), 0 for every core the machine has (the
// strong search runs on the calling thread alone).
struct SearchLimits {
    int depth = 0;
    double seconds = 0;
    int threads = 0;
    Strength strength = Strength::Classic;
    // The strong evaluation's weights; null: the ones built into the program.
    const strong::Weights* weights = nullptr;
};

// How many threads `threads` means: itself, or every core the machine has for 0.
inline int ThreadCount(int threads)
{
    if (threads > 0)
        return threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace reversi
