#pragma once

#include "board/Game.h"
#include "board/Side.h"
#include "engine/SearchHost.h"

namespace reversi {

// What the computer's turn needs from the window besides what its search needs.
class TurnHost : public SearchHost {
public:
    // The computer has begun to think about its move.
    virtual void showThinking() = 0;
    // The score of the move just chosen, from Black's side, for the evaluation display.
    virtual void showEvaluation(int score) = 0;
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

// The move the computer chooses, with its score from Black's side; (-1, -1) when it chooses none.
struct ComputerChoice {
    int score = 0;
    int x = -1;
    int y = -1;
    // The search counted no move and the choice is the one of depth 0.
    bool shallow = false;

    bool chosen() const { return x != -1; }
};

// The computer's choice for `colour` on `model` at the depth the host's depth box shows, as its
// turn would make it; shows progress as a search does. The board is as it was when it returns.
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
