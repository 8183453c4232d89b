#pragma once

#include "board/Board.h"
#include "engine/ExactSolver.h"
#include "engine/InstructionLevel.h"
#include "engine/LevelNamespace.h"
#include "engine/Search.h"
#include "engine/SearchObserver.h"
#include "engine/StrongSearch.h"

#include <cstdint>

namespace reversi {

// An alpha-beta search's answer and what it cost.
struct BitSearchOutcome {
    SearchResult result;
    std::int64_t nodes = 0;  // trial positions made, on all threads
    bool stopped = false;    // the host asked to stop: the result means nothing
};

// The alpha-beta search, the exact solver, the trial counter and the strong search over bit boards,
// as compiled for one instruction level. Each answers as, and requires what, its public form does
// (AlphaBetaSearch::Search, SolveExactly, CountTrialMoves on a model BitSearchApplies to,
// SearchStrongly), and every level gives the same answers.
struct BitEngine {
    InstructionLevel level;
    BitSearchOutcome (*search)(const BoardModel& model, SearchObserver& observer, int threads, char colour, int depth,
                               double seconds);
    ExactResult (*solve)(const BoardModel& model, char colour, SearchObserver& observer, const SolveOptions& options);
    std::int64_t (*count)(const BoardModel& model, int depth, char colour, int threads);
    StrongAnswer (*searchStrongly)(const BoardModel& model, char colour, SearchObserver& observer,
                                   const StrongOptions& options);
};

// The engine of `level`; only for a level the processor has.
const BitEngine& BitEngineOf(InstructionLevel level);

// The engine the program runs: that of ChosenInstructionLevel().
const BitEngine& ChosenBitEngine();

REVERSI_LEVEL_BEGIN
// This level's engine, and its parts in AlphaBetaSearch.cpp, ExactSolver.cpp, TrialCounter.cpp and
// StrongSearch.cpp.
extern const BitEngine LevelEngine;
BitSearchOutcome SearchOnBits(const BoardModel& model, SearchObserver& observer, int threads, char colour, int depth,
                              double seconds);
ExactResult SolveOnBits(const BoardModel& model, char colour, SearchObserver& observer, const SolveOptions& options);
std::int64_t CountOnBits(const BoardModel& model, int depth, char colour, int threads);
StrongAnswer SearchStronglyOnBits(const BoardModel& model, char colour, SearchObserver& observer,
                                  const StrongOptions& options);
REVERSI_LEVEL_END

}  // namespace reversi
