#pragma once

#include "board/Board.h"

class QImage;

namespace reversi {

// The board picture: a yellow square with the black grid of the cells in play, a blue frame along
// the picture's edges, and a circle for every stone, 2 pixels inside its cell. Cells are
// width / BoardSize pixels wide; what remains beyond the last grid line belongs to no cell.

// The background, the grid and the frame, without stones.
void PaintGrid(QImage& picture, int boardSize);

// The grid with every stone of the square in play: "W" white, any other letter black.
void PaintBoard(QImage& picture, const BoardModel& model);

}  // namespace reversi
