#pragma once

#include "board/Board.h"

#include <string>
#include <string_view>

namespace reversi {

// A position as text: the cells row by row from the top, each row from the left; "." an empty
// cell, "B" and "W" stones, any other ASCII letter stands for itself. "/" and white space between
// cells are ignored, so "....../..BW../" style input reads.
//
// Sets up a board of `size` holding the cells of `text`, with the step vectors filled in.
// Throws std::invalid_argument, naming the problem, for a size outside 4..20, a character that is
// no cell, or the wrong number of cells.
BoardModel ParseBoardText(std::string_view text, int size);

// The cells in play in the same notation, rows joined by "/".
std::string FormatBoardText(const BoardModel& model);

}  // namespace reversi
