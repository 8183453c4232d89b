#pragma once

#include "board/Board.h"
#include "board/Game.h"

#include <cstdint>

namespace reversi::testing {

// The start position of `size`, with the step vectors set.
BoardModel StartPosition(int size);

// A reachable position: `plies` random legal moves from the start position of `size`, Black first,
// a side without a move passing. Stops early when neither side can move. The same seed gives the
// same position everywhere (the generator's raw output is used, not a library distribution).
BoardModel RandomGame(int size, std::uint32_t seed, int plies);

// A whole game of random legal moves from the start position of `size`, Black first, a side
// without a legal move passing, up to the two passes in a row that end it. The same seed gives
// the same game everywhere.
Game RandomWholeGame(int size, std::uint32_t seed);

}  // namespace reversi::testing
