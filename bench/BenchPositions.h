#pragma once

#include "board/Board.h"

#include <string>
#include <vector>

namespace reversi::bench {

// A fixed position to measure on: reached from the start position by a fixed list of moves, so it
// is a position real play can reach, and the side to move after them.
struct BenchPosition {
    std::string name;
    BoardModel model;
    char colour = Black;
};

// The start of 8 x 8, a middle game of 8 x 8 and one of 20 x 20.
const std::vector<BenchPosition>& BenchPositions();

// The one of BenchPositions() named `name`; throws std::logic_error for a name it lacks.
const BenchPosition& NamedBenchPosition(const std::string& name);

// `count` middle games of `size`, each `moves` random legal moves from the start position (a side
// without a move passing), named "<size>x<size>-after-<moves>-<n>". The same every time.
std::vector<BenchPosition> RandomMiddleGames(int size, int moves, int count);

// `games` with a letter other than B and W, as a partner may send one, on each of the first two
// empty cells (in scan order) beside a stone: "8x8-after-20-3" becomes "8x8-lettered-after-20-3".
std::vector<BenchPosition> WithForeignLetters(std::vector<BenchPosition> games);

}  // namespace reversi::bench
