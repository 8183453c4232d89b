#include "board/Rules.h"

#include <algorithm>

namespace reversi {

namespace {

// Walks from the neighbour of (x, y) along `step`: the first cell must hold the opponent's colour,
// and the run must end on `colour` before an empty cell or the edge of the square.
bool ClosesRun(const BoardModel& model, char colour, int x, int y, Step step)
{
    if (step == Step{})
        return false;
    int cx = x + step.dx;
    int cy = y + step.dy;
    if (!model.inPlay(cx, cy) || model.board.at(cx, cy) != Opponent(colour))
        return false;
    for (cx += step.dx, cy += step.dy; model.inPlay(cx, cy); cx += step.dx, cy += step.dy) {
        const char cell = model.board.at(cx, cy);
        if (cell == Empty)
            return false;
        if (cell == colour)
            return true;
    }
    return false;
}

// Turns the run along `step` from its first cell to its last opposing stone, when a stone of
// `colour` closes it. Letters other than the two colours are walked over; they turn only when they
// lie between the first and the last opposing stone.
void TurnRun(BoardModel& model, char colour, int x, int y, Step step)
{
    if (step == Step{})
        return;
    const char opponent = Opponent(colour);
    int cx = x + step.dx;
    int cy = y + step.dy;
    if (!model.inPlay(cx, cy) || model.board.at(cx, cy) != opponent)
        return;
    int endX = cx;
    int endY = cy;
    for (cx += step.dx, cy += step.dy; model.inPlay(cx, cy); cx += step.dx, cy += step.dy) {
        const char cell = model.board.at(cx, cy);
        if (cell == Empty)
            return;
        if (cell == opponent) {
            endX = cx;
            endY = cy;
        } else if (cell == colour) {
            for (int tx = x + step.dx, ty = y + step.dy;; tx += step.dx, ty += step.dy) {
                model.board.at(tx, ty) = colour;
                if (tx == endX && ty == endY)
                    return;
            }
        }
    }
}

}  // namespace

bool CanPlace(const BoardModel& model, char colour, int x, int y)
{
    if (!model.inPlay(x, y) || model.board.at(x, y) != Empty)
        return false;
    return std::ranges::any_of(model.Directions,
                               [&](Step step) { return ClosesRun(model, colour, x, y, step); });
}

bool HasLegalMove(const BoardModel& model, char colour)
{
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                return true;
    return false;
}

void PlaceStone(BoardModel& model, char colour, int x, int y)
{
    model.board.at(x, y) = colour;
    for (const Step step : model.Directions)
        TurnRun(model, colour, x, y, step);
}

StoneCount CountStones(const BoardModel& model)
{
    StoneCount count;
    for (int x = 0; x < model.BoardSize; ++x) {
        for (int y = 0; y < model.BoardSize; ++y) {
            count.black += model.board.at(x, y) == Black;
            count.white += model.board.at(x, y) == White;
        }
    }
    return count;
}

int EmptyCells(const BoardModel& model)
{
    const StoneCount stones = CountStones(model);
    return model.BoardSize * model.BoardSize - stones.black - stones.white;
}

char BoardResult(const BoardModel& model)
{
    const StoneCount count = CountStones(model);
    if (count.black + count.white != model.BoardSize * model.BoardSize)
        return Undecided;
    if (count.black > count.white)
        return Black;
    if (count.white > count.black)
        return White;
    return Draw;
}

StoneCount FinalCount(const BoardModel& model)
{
    StoneCount count = CountStones(model);
    const int empty = EmptyCells(model);
    if (count.black > count.white)
        count.black += empty;
    else if (count.white > count.black)
        count.white += empty;
    return count;
}

char FinalResult(const BoardModel& model)
{
    const StoneCount count = FinalCount(model);
    return count.black > count.white ? Black : count.white > count.black ? White : Draw;
}

}  // namespace reversi
