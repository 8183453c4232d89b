/*
 * Decides whether a model fits the bit boards: colour, size, cell count and step vectors first,
 * then, for the stricter check, the letters in play.
 */
#include "engine/BitPosition.h"

#include <algorithm>

namespace reversi {

namespace {

bool HasStandardSteps(const BoardModel& model)
{
    BoardModel standard;
    standard.InitDirections();
    // Order is free but repeats count: a list with one vector doubled and another missing fails.
    return std::ranges::is_permutation(model.Directions, standard.Directions);
}

bool HoldsOnlyStones(const BoardModel& model)
{
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (const char cell = model.board.at(x, y); cell != Black && cell != White && cell != Empty)
                return false;
    return true;
}

}  // namespace

bool BitSearchApplies(const BoardModel& model, char colour)
{
    return (colour == Black || colour == White) && model.BoardSize >= MinBoardSize &&
           model.BoardSize <= MaxBoardSize && model.CellCount == model.BoardSize * model.BoardSize &&
           HasStandardSteps(model);
}

bool BitRulesApply(const BoardModel& model, char colour)
{
    // The size test comes first, so the cell scan runs only on boards of a supported size.
    return BitSearchApplies(model, colour) && HoldsOnlyStones(model);
}

}  // namespace reversi
