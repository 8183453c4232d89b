#pragma once

#include "board/Board.h"
#include "board/MoveScore.h"
#include "engine/SearchLimits.h"
#include "engine/SearchObserver.h"

namespace reversi {

// How the computer plays: the depth it thinks to, or the time it may take, the threads it uses,
// and where the exact solver takes over.
struct ComputerSettings {
    // Plies below the root, 0..MaxSearchDepth, when no time per move is set.
    int depth = 0;
    // Seconds per move: above 0 the search deepens until the time is up, and `depth` is not used;
    // 0 leaves the depth in charge.
    double secondsPerMove = 0;
    // Threads for the search and the solver; 0: every core of the machine.
    int threads = 0;
    // From this many empty cells on (1 and more), the computer plays the exact solver's best move;
    // 0: never.
    int exactEmpties = 0;
    // The evaluation and search the computer plays with.
    Strength strength = Strength::Classic;
    // The strong search's weights (the exact solver's ordering keeps the built-in ones); null: the
    // ones built into the program. A harness sets it to match trained weights against these.
    const strong::Weights* weights = nullptr;

    friend bool operator==(const ComputerSettings&, const ComputerSettings&) = default;
};

// The move the computer chooses, with its score; (-1, -1) when it chooses none.
struct ComputerChoice {
    MoveScore score;
    int x = -1;
    int y = -1;
    // The search counted no move and the choice is the one of depth 0.
    bool shallow = false;

    bool chosen() const { return x != -1; }
};

// The computer's choice for `colour` on `model` under `settings`; reports to `observer` as a search
// does. The board is as it was when it returns; when the observer asked to stop, the choice means
// nothing.
//
// With few enough empty cells (ComputerSettings::exactEmpties) the choice is the exact solver's:
// the move that reaches the best final disc difference against perfect play, first in scan order
// among equals. Otherwise it is the search's, at the depth set or, thinking by time, at the
// deepest depth completed in time.
//
// The search counts no move after which the opponent has no reply, so it can choose nothing
// while moves are legal. A player who can move must move: the choice is then the search's at
// depth 0, the legal move with the best evaluation, first in scan order among equals. Only with no
// legal move at all does the computer pass.
ComputerChoice ChooseComputerMove(BoardModel& model, SearchObserver& observer, char colour,
                                  const ComputerSettings& settings);

}  // namespace reversi
