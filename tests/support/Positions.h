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

// RandomGame with letters other than the two colours put in, as a partner may send them: at some
// plies, chosen by the seed, a letter of "QXZ" is played by the rules on a random empty cell
// instead of a stone (turning the White runs it closes); the position holds at least one such
// letter in play unless no cell was left empty for it.
BoardModel RandomGameWithForeignLetters(int size, std::uint32_t seed, int plies);

// A whole game of random legal moves from the start position of `size`, Black first, a side
// without a legal move passing, up to the two passes in a row that end it. The same seed gives
// the same game everywhere.
Game RandomWholeGame(int size, std::uint32_t seed);

}  // namespace reversi::testing
