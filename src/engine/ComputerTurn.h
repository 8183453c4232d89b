#pragma once

#include "board/Board.h"
#include "engine/SearchHost.h"

#include <string>
#include <string_view>

namespace reversi {

// What the computer's turn needs from the window besides what its search needs.
class TurnHost : public SearchHost {
public:
    // The side selector's text, as Big5 bytes.
    virtual std::string sideText() = 0;
    virtual void setSideText(std::string_view big5) = 0;
    // The evaluation display.
    virtual void showEvaluation(std::string_view big5) = 0;
    // Holds the thread for the flashing display of a played move.
    virtual void pause(int milliseconds) = 0;
};

// One turn of the computer for the side the selector names: search, show the score, flash and play
// the move, announce a decided board, hand the turn over. (x, y) receive the move played, or
// (-1, -1) when the board was decided on entry or the search chose no move.
void ComputerMove(BoardModel& model, TurnHost& host, int& x, int& y);

}  // namespace reversi
