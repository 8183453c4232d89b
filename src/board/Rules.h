#pragma once

#include "board/Board.h"

namespace reversi {

// Result codes of BoardResult.
inline constexpr char Undecided = ' ';
inline constexpr char Draw = 'F';

// Whether `colour` may put a stone on (x, y): an empty cell in play from which, in some direction,
// one or more opposing stones run unbroken to a stone of `colour`.
bool CanPlace(const BoardModel& model, char colour, int x, int y);

// Whether `colour` may put a stone anywhere.
bool HasLegalMove(const BoardModel& model, char colour);

// Puts `colour` on (x, y), whatever the cell held, and turns the stones it encloses. It tests
// neither legality nor range: (x, y) must lie in the square in play.
void PlaceStone(BoardModel& model, char colour, int x, int y);

// The black and the white stones in play.
struct StoneCount {
    int black = 0;
    int white = 0;
};
StoneCount CountStones(const BoardModel& model);
// The cells in play that hold no black or white stone.
int EmptyCells(const BoardModel& model);

// Undecided while any cell in play holds no black or white stone; otherwise the colour with more
// stones, or Draw.
char BoardResult(const BoardModel& model);

// The stones of each side when a game ends on `model`, as game records count them: the empty cells
// go to the side with more stones.
StoneCount FinalCount(const BoardModel& model);
// Black, White or Draw by FinalCount.
char FinalResult(const BoardModel& model);

}  // namespace reversi
