#pragma once

#include "board/Board.h"

namespace reversi {

// The side to move: a value of the game, shown by the window's selector.
enum class Side { Black, White };

constexpr Side OtherSide(Side side) { return side == Side::Black ? Side::White : Side::Black; }

// The cell code of a side's stones.
constexpr char Colour(Side side) { return side == Side::White ? White : Black; }

// The side that plays a colour: White for "W", Black for every other letter, as the rules take it.
constexpr Side SideOf(char colour) { return colour == White ? Side::White : Side::Black; }

}  // namespace reversi
