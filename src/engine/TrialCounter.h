#pragma once

#include "board/Board.h"

#include <cstdint>

namespace reversi {

// How many trial stones the full-width search puts down when it searches `model` for `colour` at
// `depth`: what FullWidthSearch::trialMoves() reads after that search. Every legal move counts,
// and it is searched further unless it is a leaf (depth 0 or less, or the board now full); there
// is no pass. Walks the tree with bit-board move generation where those reproduce the rules, and
// runs the full-width search itself where they do not (see BitRulesApply). `threads`: how many
// threads count at once, 0 for every core; the full-width search runs on the calling thread alone.
std::int64_t CountTrialMoves(const BoardModel& model, int depth, char colour, int threads = 0);

}  // namespace reversi
