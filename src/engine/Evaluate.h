#pragma once

#include "board/Board.h"

namespace reversi {

// The weights of the evaluation: every stone is worth StoneWorth, EdgeWorth more on the outer
// ring and SecondLineWorth more (that is, less) on the second line in; a cell can be in both
// classes. A full board of one colour adds WholeBoardBonus.
inline constexpr int StoneWorth = 3;
inline constexpr int EdgeWorth = 2;
inline constexpr int SecondLineWorth = -1;
inline constexpr int WholeBoardBonus = 1000;

// The outermost ring of an n x n board, corners included.
constexpr bool IsEdgeCell(int n, int x, int y) { return x == 0 || y == 0 || x == n - 1 || y == n - 1; }

// Columns 1 and n-2 and rows 1 and n-2, including their cells on the edge.
constexpr bool IsSecondLineCell(int n, int x, int y) { return x == 1 || y == 1 || x == n - 2 || y == n - 2; }

// The worth of one stone on (x, y) of an n x n board.
constexpr int CellWorth(int n, int x, int y)
{
    return StoneWorth + (IsEdgeCell(n, x, y) ? EdgeWorth : 0) +
           (IsSecondLineCell(n, x, y) ? SecondLineWorth : 0);
}

// The static score of the position from Black's side (positive favours Black): 3 a stone, 2 more
// on the outer ring, 1 less on the second line in, and 1000 for a full board of one colour.
// Its magnitude never exceeds 2276.
int Evaluate(const BoardModel& model);

}  // namespace reversi
