#pragma once

#include "board/Game.h"
#include "board/MoveScore.h"
#include "board/Side.h"
#include "engine/SearchHost.h"
#include "engine/SearchLimits.h"

namespace reversi {

// How the computer plays besides the depth box.
struct ComputerSettings {
    // Seconds per move: above 0 the search deepens until the time is up, and the depth box is not
    // read for the depth; 0 leaves the depth box in charge.
    double secondsPerMove = 0;
    // Threads for the search and the solver; 0: every core of the machine.
    int threads = 0;
    // From this many empty cells on (1 and more), the computer plays the exact solver's best move;
    // 0: never.
    int exactEmpties = 0;
    // The evaluation and search the computer plays with.
    Strength strength = Strength::Classic;
};

// What the computer's turn needs from the window besides what its search needs.
class TurnHost : public SearchHost {
public:
    // The computer has begun to think about its move.
    virtual void showThinking() = 0;
    // How the computer plays besides the depth box, read at the start of every choice.
    virtual ComputerSettings computerSettings() = 0;
    // The score of the move just chosen, for the evaluation display.
    virtual void showEvaluation(const MoveScore& score) = 0;
    // The status line for a decided board: Black, White (the winner) or Draw.
    virtual void showResult(char result) = 0;
    // The status line for a board still in play: `side` is to move.
    virtual void showTurn(Side side) = 0;
    // The computer, playing `side`, has passed.
    virtual void showPass(Side side) = 0;
    // The search counted none of the legal moves (each leaves the opponent without a reply), so the
    // computer plays the best of them by the evaluation alone.
    virtual void showShallowChoice() = 0;
    // The game has changed: a move or a pass was played, or the side to move set. The window's
    // side selector and the marks on its board follow.
    virtual void gameChanged() = 0;
    // Holds the thread for the flashing display of a played move.
    virtual void pause(int milliseconds) = 0;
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

// The computer's choice for `colour` on `model` as its turn would make it; shows progress as a search
// does. The board is as it was when it returns.
//
// With few enough empty cells (ComputerSettings::exactEmpties) the choice is the exact solver's:
// the move that reaches the best final disc difference against perfect play, first in scan order
// among equals. Otherwise it is the search's, at the depth the host's depth box shows or, thinking by
// time, at the deepest depth completed in time.
//
// The search counts no move after which the opponent has no reply, so it can choose nothing
// while moves are legal. A player who can move must move: the choice is then the search's at
// depth 0, the legal move with the best evaluation, first in scan order among equals. Only with no
// legal move at all does the computer pass.
ComputerChoice ChooseComputerMove(BoardModel& model, TurnHost& host, char colour);

// One turn of the computer for the game's side to move: search, show the score, flash and play
// the move, announce a decided board, hand the turn over. The move, or the pass when the search
// chose none, is recorded in the game. (x, y) receive the move played, or (-1, -1) when the board
// was decided on entry or the search chose no move.
void ComputerMove(Game& game, TurnHost& host, int& x, int& y);

}  // namespace reversi
