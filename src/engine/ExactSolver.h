#pragma once

#include "board/Board.h"
#include "engine/SearchObserver.h"

#include <cstdint>

namespace reversi {

struct SolveOptions {
    bool winLossDraw = false;  // prove only win/draw/loss: score is then 1, 0 or -1
    int threads = 0;           // 0: every core the machine has
    // Far from the end, order the moves by the strong evaluation of the positions they leave as
    // well; the result is the same, the positions searched fewer.
    bool strongOrdering = false;
};

struct ExactResult {
    int score = 0;             // final disc difference from the side to move's view, perfect play
    int x = -1, y = -1;        // best move: among equally good moves the first in scan order (lowest
                               // column, then lowest row); (-1,-1) when the side to move must pass
                               // (or the game is over)
    std::int64_t nodes = 0;    // positions searched, by all threads together
    bool stopped = false;      // the observer asked to stop; the rest means nothing
};

// Solves the position exactly: both sides play perfectly to the end, a side without a legal move
// passes, the game ends when neither side can move, and the empty cells then go to the winner.
// Any size 4..20; the model must hold nothing but stones and empty cells in play, and `colour` is
// Black or White. Only the calling thread calls the observer: it reports the share of root moves
// done, keeps in touch at least every ObserverPoll::Interval and stops at once when the observer
// asks. No probabilistic pruning. The transposition table it shares between its threads
// holds at most ExactSolverTableBytes.
ExactResult SolveExactly(const BoardModel& model, char colour, SearchObserver& observer, const SolveOptions& options);

inline constexpr std::int64_t ExactSolverTableBytes = std::int64_t{64} << 20;

}  // namespace reversi
