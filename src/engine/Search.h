#pragma once

#include "board/Board.h"
#include "engine/SearchHost.h"

namespace reversi {

// The computer's choice of move for `colour` at `depth`, exactly as the full-width search defines
// it: the score from Black's side with its move in (x, y), or the no-move score with (-1, -1).
// The board is as it was on entry when it returns.
int SearchMove(BoardModel& model, SearchHost& host, int depth, char colour, int& x, int& y);

}  // namespace reversi
