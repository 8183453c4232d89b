#pragma once

#include "board/Board.h"

#include <QPoint>
#include <QString>

#include <vector>

class QImage;
class QPainter;

namespace reversi {

// The board picture: a yellow square with the black grid of the cells in play, a blue frame along
// the picture's edges, and a circle for every stone, 2 pixels inside its cell. Cells are
// width / BoardSize pixels wide; what remains beyond the last grid line belongs to no cell.

// The background, the grid and the frame, without stones.
void PaintGrid(QImage& picture, int boardSize);

// Every stone of the square in play over what the picture holds: "W" white, any other letter black.
void PaintStones(QImage& picture, const BoardModel& model);

// The aids a person may ask for, over the stones: where the side to move may play (a small dot in
// each cell), the last move (a small mark on its stone) and the computer's hint (a ring inside its
// cell). Nothing is painted for an empty list or a cell of (-1, -1).
struct BoardMarks {
    std::vector<QPoint> legalMoves;
    QPoint lastMove{-1, -1};
    QPoint hint{-1, -1};
};
void PaintMarks(QImage& picture, int boardSize, const BoardMarks& marks);

// The analysis over the stones: each legal cell's value as text, in the middle of its cell, the
// best ones framed.
struct CellValue {
    QPoint cell;
    QString text;
    bool best = false;
};
void PaintValues(QImage& picture, int boardSize, const std::vector<CellValue>& values);

// The keyboard cursor: a frame inside the cell, drawn over the picture on screen only.
void PaintCursor(QPainter& painter, int cell, QPoint at);

}  // namespace reversi
