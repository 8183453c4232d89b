#pragma once

#include <array>

namespace reversi {

inline constexpr int MaxBoardSize = 20;
inline constexpr int MinBoardSize = 4;

// Cell codes, one byte each. A peer may put any other letter on the board; it is stored as it came.
inline constexpr char Black = 'B';
inline constexpr char White = 'W';
inline constexpr char Empty = ' ';

// The whole 20 x 20 store of one position, of which the top-left BoardSize square is in play.
// Cells of one column lie together (cell (x, y) is element x * 20 + y), and the store holds no
// pointers, so a position is saved and restored by copying the value as one block.
struct Board {
    std::array<char, MaxBoardSize * MaxBoardSize> cells{};

    char& at(int x, int y) { return cells[x * MaxBoardSize + y]; }
    char at(int x, int y) const { return cells[x * MaxBoardSize + y]; }

    friend bool operator==(const Board&, const Board&) = default;
};

// One step along a line of cells: dx is added to the column x, dy to the row y.
struct Step {
    int dx = 0;
    int dy = 0;

    friend bool operator==(const Step&, const Step&) = default;
};

using DirectionTable = std::array<Step, 8>;

// The position in play: the store, the side length in play and the step vectors the rules walk.
// Before the first ResetBoard there is no board (BoardSize 0) and every step is (0, 0).
struct BoardModel {
    Board board;
    int BoardSize = 0;
    int CellCount = 0;
    DirectionTable Directions{};

    // Sets up the start position of size n (4..20). Cells outside the new square keep their
    // contents; nothing reads them while this size is in play.
    void ResetBoard(int n);
    void InitDirections();

    bool inPlay(int x, int y) const { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }

    friend bool operator==(const BoardModel&, const BoardModel&) = default;
};

// The colour that opposes `colour`: Black for White, White for anything else.
constexpr char Opponent(char colour) { return colour == White ? Black : White; }

}  // namespace reversi
