#pragma once

#include "board/Game.h"
#include "board/MoveScore.h"
#include "board/Side.h"
#include "engine/ComputerChoice.h"

namespace reversi {

// What the computer's turn needs from the window besides what its search needs.
class TurnHost : public SearchObserver {
public:
    // Paints the whole board, then lets pending window events run.
    virtual void drawBoard() = 0;
    // Lets pending window events run: repaints, and whatever input the window does not hold off.
    virtual void processPendingEvents() = 0;
    // The computer has begun to think about its move.
    virtual void showThinking() = 0;
    // How the computer plays besides the depth box, read at the start of every choice; the depth
    // is the depth setting's.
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

// One turn of the computer for the game's side to move: search, show the score, flash and play
// the move, announce a decided board, hand the turn over. The move, or the pass when the search
// chose none, is recorded in the game. (x, y) receive the move played, or (-1, -1) when the board
// was decided on entry or the search chose no move.
void ComputerMove(Game& game, TurnHost& host, int& x, int& y);

}  // namespace reversi
