#pragma once

#include "board/Board.h"
#include "engine/ObserverPoll.h"
#include "engine/SearchObserver.h"

#include <cstdint>

namespace reversi {

// Starting scores of the search; no real score reaches them, so they come back only with no move.
inline constexpr int NoMoveForBlack = -99999;
inline constexpr int NoMoveForWhite = 99999;

constexpr int NoMoveScore(char colour) { return colour == Black ? NoMoveForBlack : NoMoveForWhite; }

// The plain fixed-depth minimax that defines the computer's choice: every legal move at every node,
// scanned column by column from the left and top to bottom within a column, scores from Black's
// side, no pruning. A trial move counts only when it ends the search (depth 0 or a full board) or
// when the reply search chose a move. It is the reference for the fast engine, and the engine used
// wherever each trial position is to be shown.
class FullWidthSearch {
public:
    FullWidthSearch(BoardModel& model, SearchObserver& observer) : model_(model), observer_(observer), pump_(observer) {}

    // Returns the best score with its move in (x, y), or NoMoveScore(colour) with (-1, -1) when no
    // move counted. The board is as it was on entry when it returns.
    int SearchMove(int depth, char colour, int& x, int& y);

    // How many trial stones the searches of this object have put down.
    std::int64_t trialMoves() const { return trialMoves_; }
    // Whether the observer asked to stop; the result of a stopped search means nothing.
    bool stopped() const { return stopped_; }

private:
    void traceStep();

    BoardModel& model_;
    SearchObserver& observer_;
    ObserverPoll pump_;
    std::int64_t trialMoves_ = 0;
    bool stopped_ = false;
};

}  // namespace reversi
