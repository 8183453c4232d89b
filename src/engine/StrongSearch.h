#pragma once

#include "board/Board.h"
#include "engine/SearchObserver.h"
#include "engine/StrongWeights.h"

#include <cstdint>

namespace reversi {

// How the strong search is to run: to a fixed depth, or deepening until `seconds` are up, with
// the weights given (the compiled-in ones by default) and with or without its selective
// cut-offs.
struct StrongOptions {
    int depth = 1;       // plies; with `seconds` above 0 the deepest it may go; 0: the evaluation alone
    double seconds = 0;  // above 0: deepen until the time is up (depth 1 always completes)
    const strong::Weights* weights = nullptr;
    bool selective = true;
};

// The strong search's answer: the score in evaluation units (strong::UnitsPerDisc a disc) from
// the side to move's view, the move in (x, y) or (-1, -1) when the side to move has none (the
// score is then the position's after the pass, or the final result) or at depth 0, the depth
// completed and the positions searched.
struct StrongAnswer {
    int score = 0;
    int x = -1;
    int y = -1;
    int depth = 0;
    std::int64_t nodes = 0;
    bool stopped = false;
};

// Searches the position for `colour` with the strong evaluation: principal variation search with
// iterative deepening, aspiration windows around the last depth's score, a transposition table,
// moves ordered by shallow searches and probabilistic cut-offs fitted in training. Lines that end
// the game score the exact final disc difference. The model must hold nothing but stones and
// empty cells; the calling thread alone searches and calls the observer. Throws strong::WeightsError
// when the weights hold nothing for the board's size.
StrongAnswer SearchStrongly(const BoardModel& model, char colour, SearchObserver& observer, const StrongOptions& options);

// The depth of the shallow search that tests a probabilistic cut-off for a search of `depth`
// plies: about half as deep, with the same parity, since scores swing with the side to move.
inline int CutShallowDepth(int depth)
{
    int shallow = depth / 2;
    if ((depth - shallow) % 2 != 0)
        --shallow;
    return shallow > 0 ? shallow : 0;
}

}  // namespace reversi
