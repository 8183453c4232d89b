#pragma once

#include "board/Board.h"
#include "board/Game.h"
#include "engine/SearchLimits.h"
#include "engine/SearchObserver.h"

#include <functional>
#include <vector>

namespace reversi {

// What judging the moves of one position may spend, and how it judges them.
struct AnalysisLimits {
    // With `seconds` 0: the depth of every move's value, 0..MaxSearchDepth.
    int depth = 1;
    // Above 0: deepen from depth 1 until this many seconds are up, and keep the deepest depth
    // completed (depth 1 always completes).
    double seconds = 0;
    // Threads of the classic search and of the solver; 0: every core. The strong search runs on
    // the calling thread alone.
    int threads = 0;
    Strength strength = Strength::Classic;
    // From this many empty cells on (1 and more), every value is the exact solver's; 0: never.
    int exactEmpties = 0;
};

// The value of one move, in discs from the view of the side that makes it: the final disc
// difference that the strong evaluation expects, the classic search's score divided by the worth of
// a plain stone (held to the cells of the board), or the exact final disc difference.
struct MoveValue {
    // The cell, or (-1, -1) for the pass of a side without a legal move.
    int x = -1;
    int y = -1;
    double discs = 0;
    // The final disc difference with perfect play: the game ends with the move, or the solver
    // worked it out.
    bool exact = false;
    // The depth the move was judged at; for a solved position the empty cells it had.
    int depth = 0;

    bool isPass() const { return x < 0; }

    friend bool operator==(const MoveValue&, const MoveValue&) = default;
};

// The values of every legal move of a position at one depth.
struct MoveAnalysis {
    // Best first; among equal values, in scan order (column by column from the left, each from the
    // top). A side without a legal move has its pass alone: a pass is no ply, so it is worth the
    // opponent's best move at the same depth, negated (or the final result of a game that is over).
    std::vector<MoveValue> moves;
    // The depth completed, or for a solved position the empty cells it has; 0 with no moves when
    // the analysis was stopped before any depth completed.
    int depth = 0;
    // Every value came from the exact solver.
    bool solved = false;

    bool empty() const { return moves.empty(); }
    const MoveValue& best() const { return moves.front(); }
    // The value of the move on (x, y), or of the pass for (-1, -1); nullptr when it is not among
    // the moves judged.
    const MoveValue* find(int x, int y) const;
};

// Called with the analysis of each depth as it completes.
using AnalysisReport = std::function<void(const MoveAnalysis&)>;

// The value of every legal move of `colour` on `model` at one depth, or thinking by time (see
// AnalysisLimits). The value of a move at depth D is the negated value of the position after it,
// searched at D - 1 for the opponent; where the opponent must pass, the value of that position with
// the mover to move again; where the game is over, its final disc difference, exact. With few enough
// empty cells (AnalysisLimits::exactEmpties) each value is the solver's, exact.
//
// A position searched at depth d: with the strong evaluation, the strong search's score at d plies
// (the evaluation alone below 1); with the classic one, the classic search's score at depth d (the
// evaluation alone below 0) and, where that search counts none of the moves, the value of the best
// move at depth d. So where the classic search counts every move, each move's value is exactly the
// score that search gives it at the root, and the best of them is its choice.
//
// Only the calling thread calls the observer; it is asked to stop, and kept in touch, as a search
// is. When it asked to stop, the result means nothing. A board with other letters than stones is
// searched with the classic evaluation, and never solved.
MoveAnalysis AnalyzeMoves(const BoardModel& model, char colour, const AnalysisLimits& limits, SearchObserver& observer);

// As AnalyzeMoves, deepening step by step: depth 1, 2, ... up to the depth of `limits` or until its
// time is up, calling `report` with each depth completed (and once more with the exact values where
// the position is to be solved). Returns the last analysis reported; the same values as
// AnalyzeMoves with the depth that last one reached. A stop request from the observer ends it at
// once with the analysis completed before it (none: no moves).
MoveAnalysis DeepenMoveAnalysis(const BoardModel& model, char colour, const AnalysisLimits& limits,
                                SearchObserver& observer, const AnalysisReport& report);

// The value of the position for `colour`: the value of its best move (its pass where it has no
// legal move), from Black's view.
MoveValue ValuePosition(const BoardModel& model, char colour, const AnalysisLimits& limits, SearchObserver& observer);

// A value from the mover's view as Black sees it.
double BlackView(double discs, char mover);

// One move of a game, judged: the best move of its position and the move played, with their
// values from the mover's view.
struct MoveReview {
    int number = 0;  // from 1
    char colour = Black;
    MoveValue best;
    MoveValue played;
    // The depth of the position's analysis, or the empty cells of a solved one.
    int depth = 0;
    bool solved = false;

    // How many discs the move played gave away against the best one: 0 for a best move.
    double loss() const { return best.discs - played.discs; }
};

// Every move of the game judged in turn, from its first move to its last (past the game's current
// point too), each position analysed as AnalyzeMoves does; `report`, when given, is called with each
// move as it is judged. A pass of a side that had a legal move is valued as a forced one.
// Stops at once when the observer asks, with the moves judged before.
std::vector<MoveReview> ReviewGame(const Game& game, const AnalysisLimits& limits, SearchObserver& observer,
                                   const std::function<void(const MoveReview&)>& report = {});

}  // namespace reversi
