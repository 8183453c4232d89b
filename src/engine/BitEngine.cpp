/*
 * Each public call picks a BitEngine, a table of function pointers for one instruction level, and
 * calls through it. AlphaBetaSearch also carries its node total and stop flag from one search to
 * the next. CountTrialMoves first checks that bit boards can hold the model and otherwise counts
 * with the full-width search.
 */
#include "engine/BitEngine.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"
#include "engine/TrialCounter.h"

// The bit-board engine's entry points, which hand each call to the code compiled for the chosen
// instruction level.

namespace reversi {

#if defined(__x86_64__)
// The engines of the levels above the plain one (this file sees the plain one's namespace).
namespace popcnt {
extern const BitEngine LevelEngine;
}
namespace avx2 {
extern const BitEngine LevelEngine;
}
namespace avx512 {
extern const BitEngine LevelEngine;
}
#endif

const BitEngine& BitEngineOf(InstructionLevel level)
{
    switch (level) {
#if defined(__x86_64__)
    case InstructionLevel::Popcnt: return popcnt::LevelEngine;
    case InstructionLevel::Avx2: return avx2::LevelEngine;
    case InstructionLevel::Avx512: return avx512::LevelEngine;
#endif
    // Takes the plain level and, where x86-64 is not the target, every level, since the other
    // cases are compiled out there.
    default: return plain::LevelEngine;
    }
}

const BitEngine& ChosenBitEngine() { return BitEngineOf(ChosenInstructionLevel()); }

int AlphaBetaSearch::SearchMove(int depth, char colour, int& x, int& y)
{
    const SearchResult result = Search(colour, depth, 0);
    x = result.x;
    y = result.y;
    return result.score;
}

SearchResult AlphaBetaSearch::Search(char colour, int depth, double seconds)
{
    const BitSearchOutcome outcome = ChosenBitEngine().search(model_, observer_, threads_, colour, depth, seconds);
    // Nodes add up over calls, and a search that runs to its end does not clear an earlier stop.
    // When outcome.stopped is set, the returned score and move mean nothing.
    nodes_ += outcome.nodes;
    stopped_ = stopped_ || outcome.stopped;
    return outcome.result;
}

ExactResult SolveExactly(const BoardModel& model, char colour, SearchObserver& observer, const SolveOptions& options)
{
    return ChosenBitEngine().solve(model, colour, observer, options);
}

StrongAnswer SearchStrongly(const BoardModel& model, char colour, SearchObserver& observer, const StrongOptions& options)
{
    return ChosenBitEngine().searchStrongly(model, colour, observer, options);
}

namespace {

// Takes the model by value, so the search plays its trial moves on a copy. The move and score it
// finds are dropped; only the count matters.
std::int64_t CountByFullWidthSearch(BoardModel model, int depth, char colour)
{
    SearchObserver quiet;
    FullWidthSearch search(model, quiet);
    int x = -1;
    int y = -1;
    search.SearchMove(depth, colour, x, y);
    return search.trialMoves();
}

}  // namespace

std::int64_t CountTrialMoves(const BoardModel& model, int depth, char colour, int threads)
{
    // The full-width count does not use `threads`.
    if (!BitSearchApplies(model, colour))
        return CountByFullWidthSearch(model, depth, colour);
    return ChosenBitEngine().count(model, depth, colour, threads);
}

}  // namespace reversi
