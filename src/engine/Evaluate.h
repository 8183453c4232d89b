#pragma once

#include "board/Board.h"

namespace reversi {

// The static score of the position from Black's side (positive favours Black): 3 a stone, 2 more
// on the outer ring, 1 less on the second line in, and 1000 for a full board of one colour.
// Its magnitude never exceeds 2276.
int Evaluate(const BoardModel& model);

}  // namespace reversi
