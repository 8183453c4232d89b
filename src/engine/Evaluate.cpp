#include "engine/Evaluate.h"

namespace reversi {

namespace {

constexpr int StoneWorth = 3;
constexpr int EdgeWorth = 2;
constexpr int SecondLineWorth = -1;
constexpr int WholeBoardBonus = 1000;

// The worth of one stone on (x, y) of an n x n board. A cell can be both an edge cell and a
// second-line cell (those next to a corner); it counts once in each class.
int CellWorth(int n, int x, int y)
{
    const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
    const bool secondLine = x == 1 || y == 1 || x == n - 2 || y == n - 2;
    return StoneWorth + (edge ? EdgeWorth : 0) + (secondLine ? SecondLineWorth : 0);
}

}  // namespace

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
