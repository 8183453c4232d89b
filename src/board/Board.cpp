#include "board/Board.h"

namespace reversi {

void BoardModel::ResetBoard(int n)
{
    CellCount = n * n;
    BoardSize = n;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            board.at(x, y) = Empty;
    // For odd sizes the start block sits one line nearer the top and left edges.
    const int h = n / 2 - 1;
    board.at(h, h) = Black;
    board.at(h, h + 1) = White;
    board.at(h + 1, h) = White;
    board.at(h + 1, h + 1) = Black;
}

void BoardModel::InitDirections()
{
    Directions = {{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
}

}  // namespace reversi
