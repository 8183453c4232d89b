#pragma once

#include "board/Board.h"
#include "engine/BitBoard.h"
#include "engine/Evaluate.h"
#include "engine/LevelNamespace.h"

#include <array>
#include <cstdint>

namespace reversi {
REVERSI_LEVEL_BEGIN

// The shape of an N x N board as bit sets, worked out once per search: the cells in play, those a
// foreign letter held when it began, the two rings the evaluation weighs and each cell's worth,
// and for each of the eight step vectors how a cell's bit moves, which cells have a neighbour in
// play along it and how far each cell can go.
template <int Words>
struct BitGeometry {
    // One step vector: the change of bit number, and the cells whose neighbour along it is in play.
    // The first four point up the bit order; entry i + 4 is the reverse of entry i.
    struct Direction {
        int delta = 0;
        BitBoard<Words> canStep;
    };

    static constexpr int UpDirections = 4;

    int size = 0;
    BitBoard<Words> inPlay;
    // The cells that held a letter other than Black and White when the search began: a partner may
    // play any letter. Until a move turns it, such a cell is neither side's stone and never empty:
    // a line runs on through it, and it counts for neither side.
    BitBoard<Words> foreign;
    bool hasForeign = false;
    BitBoard<Words> open;  // the cells in play without `foreign`: empty, or a side's stone
    BitBoard<Words> edge;        // the outermost ring
    BitBoard<Words> secondLine;  // columns 1 and N-2, rows 1 and N-2
    std::array<Direction, 8> directions;
    // reach[cell][d]: how many steps along direction d stay in play from the cell.
    std::array<std::array<std::uint8_t, 8>, MaxBoardSize * MaxBoardSize> reach{};
    std::array<std::int8_t, MaxBoardSize * MaxBoardSize> worth{};  // CellWorth of each cell
    // On boards of one word only: rays[cell][d], the cells along direction d from the cell.
    std::array<std::array<std::uint64_t, 8>, 64> rays{};

    explicit BitGeometry(int boardSize) : size(boardSize)
    {
        constexpr std::array<Step, UpDirections> up{{{0, 1}, {1, -1}, {1, 0}, {1, 1}}};
        for (int d = 0; d < UpDirections; ++d) {
            directions[d].delta = up[d].dx * size + up[d].dy;
            directions[d + UpDirections].delta = -directions[d].delta;
        }
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                addCell(x, y, up);
        open = inPlay;
    }

    // The geometry of the model's board, with the foreign letters it holds in play.
    explicit BitGeometry(const BoardModel& model) : BitGeometry(model.BoardSize)
    {
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                if (const char cell = model.board.at(x, y); cell != Black && cell != White && cell != Empty)
                    foreign.set(x * size + y);
        hasForeign = foreign.any();
        open = Without(inPlay, foreign);
    }

    // The cells of `b` moved one step along direction d (0..3 up the bit order, 4..7 down); cells
    // whose neighbour lies outside the square drop out.
    template <bool Up>
    BitBoard<Words> step(const BitBoard<Words>& b, int d) const
    {
        const BitBoard<Words> movable = b & directions[d].canStep;
        return Up ? movable.shiftedUp(directions[d].delta) : movable.shiftedDown(-directions[d].delta);
    }

private:
    bool inSquare(int x, int y) const { return x >= 0 && x < size && y >= 0 && y < size; }

    void addCell(int x, int y, const std::array<Step, UpDirections>& up)
    {
        const int cell = x * size + y;
        inPlay.set(cell);
        if (IsEdgeCell(size, x, y))
            edge.set(cell);
        if (IsSecondLineCell(size, x, y))
            secondLine.set(cell);
        worth[cell] = static_cast<std::int8_t>(CellWorth(size, x, y));
        for (int d = 0; d < 2 * UpDirections; ++d) {
            const int sign = d < UpDirections ? 1 : -1;
            const Step s = up[d % UpDirections];
            int steps = 0;
            while (inSquare(x + (steps + 1) * sign * s.dx, y + (steps + 1) * sign * s.dy))
                ++steps;
            reach[cell][d] = static_cast<std::uint8_t>(steps);
            if (steps > 0)
                directions[d].canStep.set(cell);
            if constexpr (Words == 1)
                for (int k = 1; k <= steps; ++k)
                    rays[cell][d] |= std::uint64_t{1} << (cell + k * directions[d].delta);
        }
    }
};

REVERSI_LEVEL_END
}  // namespace reversi
