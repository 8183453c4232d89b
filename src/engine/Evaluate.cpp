/*
 * Sums position-weighted stones in one pass, Black's added and White's subtracted, and counts both
 * colours for the full-board bonus.
 */
#include "engine/Evaluate.h"

namespace reversi {

int Evaluate(const BoardModel& model)
{
    const int n = model.BoardSize;
    int score = 0;
    int black = 0;
    int white = 0;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const char cell = model.board.at(x, y);
            if (cell == Black) {
                ++black;
                // On 8 x 8, (0, 0) counts 5, (0, 1) counts 3 + 2 - 1 = 4 and (1, 1) counts 2.
                score += CellWorth(n, x, y);
            } else if (cell == White) {
                ++white;
                score -= CellWorth(n, x, y);
            }
        }
    }
    if (black == model.CellCount)
        score += WholeBoardBonus;
    if (white == model.CellCount)
        score -= WholeBoardBonus;
    return score;
}

}  // namespace reversi
