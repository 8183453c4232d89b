#pragma once

#include "board/Board.h"

class QImage;

namespace reversi {

// The board picture: a yellow square with the black grid of the cells in play, a blue frame along
// the picture's edges, and a circle for every stone, 2 pixels inside its cell. Cells are
// width / BoardSize pixels wide; what remains beyond the last grid line belongs to no cell.

// The background, the grid and the frame, without stones.
void PaintGrid(QImage& picture, int boardSize);

// Every stone of the square in play over what the picture holds: "W" white, any other letter black.
void PaintStones(QImage& picture, const BoardModel& model);

}  // namespace reversi
