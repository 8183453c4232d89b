#pragma once

#include "board/Board.h"
#include "engine/Search.h"
#include "engine/SearchObserver.h"
#include "engine/SearchLimits.h"

#include <cstdint>

namespace reversi {

// The computer's choice found by alpha-beta search over bit boards, on several threads that share
// one table: the same score and move as FullWidthSearch, for every depth and colour, on every
// model BitRulesApply accepts, at a small part of its cost. It never writes the board. It keeps
// in touch with its observer at least every ObserverPoll::Interval and gives up when the observer
// asks it to stop; only the calling thread calls the observer. It shows no trial positions.
class AlphaBetaSearch {
public:
    // `threads`: how many threads search at once, 0 for every core.
    AlphaBetaSearch(const BoardModel& model, SearchObserver& observer, int threads = 0)
        : model_(model), observer_(observer), threads_(threads)
    {
    }

    // Returns the best score from Black's side with its move in (x, y), or NoMoveScore(colour)
    // with (-1, -1) when no move counted. Requires BitRulesApply(model, colour). It deepens one
    // ply at a time up to `depth`; the progress climbs steadily over all of them, once per root
    // cell, while the observer's depth setting is `depth`.
    int SearchMove(int depth, char colour, int& x, int& y);

    // With `seconds` 0 the choice at `depth`, as SearchMove makes it; with `seconds` above 0 the
    // choice of the deepest depth completed within that time (see SearchLimits), with the caption
    // showing the share of the time used.
    SearchResult Search(char colour, int depth, double seconds);

    // How many trial positions the searches of this object have made, on all threads.
    std::int64_t nodes() const { return nodes_; }
    // Whether the observer asked to stop; the result of a stopped search means nothing.
    bool stopped() const { return stopped_; }

private:
    const BoardModel& model_;
    SearchObserver& observer_;
    int threads_;
    std::int64_t nodes_ = 0;
    bool stopped_ = false;
};

}  // namespace reversi
