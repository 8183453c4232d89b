#pragma once

#include "board/Board.h"
#include "engine/SearchHost.h"

#include <cstdint>

namespace reversi {

// The computer's choice found by alpha-beta search over bit boards: the same score and move as
// FullWidthSearch, for every depth and colour, on every model BitRulesApply accepts, at a small
// part of its cost. It never writes the board. Like the full-width search it advances the
// caption once per root cell while the depth box shows the root's depth, lets pending events run
// at least every EventPump::Interval, and gives up when the host asks it to stop. It draws no
// trial positions.
class AlphaBetaSearch {
public:
    AlphaBetaSearch(const BoardModel& model, SearchHost& host) : model_(model), host_(host) {}

    // Returns the best score from Black's side with its move in (x, y), or NoMoveScore(colour)
    // with (-1, -1) when no move counted. Requires BitRulesApply(model, colour).
    int SearchMove(int depth, char colour, int& x, int& y);

    // How many trial positions the searches of this object have made.
    std::int64_t nodes() const { return nodes_; }
    // Whether the host asked to stop; the result of a stopped search means nothing.
    bool stopped() const { return stopped_; }

private:
    const BoardModel& model_;
    SearchHost& host_;
    std::int64_t nodes_ = 0;
    bool stopped_ = false;
};

}  // namespace reversi
