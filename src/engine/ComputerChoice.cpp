#include "engine/ComputerChoice.h"

#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/ExactSolver.h"
#include "engine/Search.h"
#include "engine/SearchLimits.h"

namespace reversi {

namespace {

// The solver plays Black and White under the usual rules alone; a board holding a partner's other
// letters stays with the search, which takes them as they stand.
bool SolvesExactly(const BoardModel& model, char colour, const ComputerSettings& settings)
{
    return settings.exactEmpties > 0 && EmptyCells(model) <= settings.exactEmpties && BitRulesApply(model, colour);
}

ComputerChoice ExactChoice(const BoardModel& model, SearchObserver& observer, char colour,
                           const ComputerSettings& settings)
{
    const ExactResult result = SolveExactly(model, colour, observer,
                                            SolveOptions{false, settings.threads, settings.strength == Strength::Strong});
    const int blacksView = colour == Black ? result.score : -result.score;
    return {MoveScore::Exact(blacksView), result.x, result.y, false};
}

ComputerChoice SearchChoice(BoardModel& model, SearchObserver& observer, char colour, const SearchLimits& limits)
{
    const SearchResult result = Search(model, observer, colour, limits);
    // A depth named only when the time, not the depth setting, chose it.
    const int depth = limits.seconds > 0 ? result.depth : 0;
    if (limits.strength == Strength::Strong)
        return {MoveScore::Strong(result.score, depth), result.x, result.y, false};
    return {MoveScore::Searched(result.score, depth), result.x, result.y, false};
}

}  // namespace

ComputerChoice ChooseComputerMove(BoardModel& model, SearchObserver& observer, char colour,
                                  const ComputerSettings& settings)
{
    if (SolvesExactly(model, colour, settings))
        return ExactChoice(model, observer, colour, settings);
    SearchLimits limits{settings.depth, settings.secondsPerMove, settings.threads, settings.strength, settings.weights};
    ComputerChoice choice = SearchChoice(model, observer, colour, limits);
    if (!choice.chosen() && !observer.stopRequested() && HasLegalMove(model, colour)) {
        limits.depth = 0;
        limits.seconds = 0;
        choice = SearchChoice(model, observer, colour, limits);
        choice.shallow = true;
    }
    return choice;
}

}  // namespace reversi
