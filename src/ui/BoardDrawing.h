#pragma once

#include "board/Board.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

class QImage;
class QPainter;
class QPalette;

namespace reversi {

// The board picture: a yellow square with the black grid of the cells in play, a blue frame along
// the picture's edges, and a circle for every stone, 2 pixels inside its cell. Cells are
// width / BoardSize pixels wide; what remains beyond the last grid line belongs to no cell.

// The background, the grid and the frame, without stones.
void PaintGrid(QImage& picture, int boardSize);

// Every stone of the square in play over what the picture holds: "W" white, any other letter black.
void PaintStones(QImage& picture, const BoardModel& model);

// How the marks, the values and the cursor are drawn. By default in the colours the board has
// always had, each mark of its own shape and stood off from what lies under it by its lightness as
// well as its hue (a grey dot on the yellow board, a red dot on a stone, a magenta ring, a dashed
// dark blue frame, a blue frame with bold text). On a high-contrast desktop the marks take the
// palette's colours instead: each in `ink` with a `halo` of the opposite colour around it, so that
// it stands out from the board and from stones of either colour; the last move a diamond, the best
// moves a thick frame, and the cursor dashes of the palette's highlight colours.
struct MarkStyle {
    bool highContrast = false;
    // Of the palette's window and window text colours, the one farther from the board's yellow,
    // and the other.
    QColor ink;
    QColor halo;
    // The palette's highlight and highlighted text.
    QColor focus;
    QColor focusHalo;
};

// The contrast ratio of two colours by the web's accessibility guidelines: from 1 for equal
// lightness to 21 for black against white.
double ContrastRatio(const QColor& first, const QColor& second);

// A palette counts as high contrast when its window is black or white (a relative luminance
// below 2% or above 95%) and its window text stands off from it by at least 7:1, the enhanced
// contrast of the web's accessibility guidelines. Ordinary light and dark palettes, Qt's own
// among them (a window of 94% grey), have a grey window.
bool IsHighContrast(const QPalette& palette);
// The classic style, or the palette's colours where it is a high-contrast one or `wanted` asks for
// high contrast all the same.
MarkStyle MarkStyleFor(const QPalette& palette, bool wanted = false);

// The aids a person may ask for, over the stones: where the side to move may play (a small dot in
// each cell), the last move (a small mark on its stone) and the computer's hint (a ring inside its
// cell). Nothing is painted for an empty list or a cell of (-1, -1).
struct BoardMarks {
    std::vector<QPoint> legalMoves;
    QPoint lastMove{-1, -1};
    QPoint hint{-1, -1};
};
void PaintMarks(QImage& picture, int boardSize, const BoardMarks& marks, const MarkStyle& style = {});

// The analysis over the stones: each legal cell's value as text, in the middle of its cell, the
// best ones framed.
struct CellValue {
    QPoint cell;
    QString text;
    bool best = false;
};
void PaintValues(QImage& picture, int boardSize, const std::vector<CellValue>& values, const MarkStyle& style = {});

// The keyboard cursor: a frame inside the cell, drawn over the picture on screen only.
void PaintCursor(QPainter& painter, int cell, QPoint at, const MarkStyle& style = {});

}  // namespace reversi
