#include "engine/Search.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"
#include "engine/StrongSearch.h"
#include "engine/TimedSearch.h"

#include <algorithm>
#include <optional>

namespace reversi {

namespace {

SearchResult FullWidthAtDepth(BoardModel& model, SearchObserver& observer, char colour, int depth)
{
    SearchResult result{0, -1, -1, depth};
    FullWidthSearch search(model, observer);
    result.score = search.SearchMove(depth, colour, result.x, result.y);
    return result;
}

SearchResult FullWidthByTime(BoardModel& model, SearchObserver& observer, char colour, double seconds)
{
    TimedObserver timed(observer, seconds);
    return DeepenByTime(timed, MaxSearchDepth, [&](int depth) -> std::optional<SearchResult> {
        const SearchResult result = FullWidthAtDepth(model, timed, colour, depth);
        if (timed.stopRequested())
            return std::nullopt;
        return result;
    });
}

// The strong search's answer as the classic one reports it: from Black's side, with the depth
// completed. A side without a move keeps the score of its position.
SearchResult StrongResult(const BoardModel& model, SearchObserver& observer, char colour, const SearchLimits& limits)
{
    const int depth = limits.seconds > 0 ? MaxSearchDepth : std::max(limits.depth, 1);
    const StrongAnswer answer = SearchStrongly(model, colour, observer, StrongOptions{depth, limits.seconds, limits.weights});
    return {colour == White ? -answer.score : answer.score, answer.x, answer.y, answer.depth};
}

}  // namespace

SearchResult Search(BoardModel& model, SearchObserver& observer, char colour, const SearchLimits& limits)
{
    if (limits.strength == Strength::Strong && BitRulesApply(model, colour))
        return StrongResult(model, observer, colour, limits);
    // The full-width search stays in charge wherever the trial positions are to be drawn, and
    // wherever the bit boards would not follow the rules to the letter.
    if (observer.traceOn() || !BitSearchApplies(model, colour)) {
        if (limits.seconds > 0)
            return FullWidthByTime(model, observer, colour, limits.seconds);
        return FullWidthAtDepth(model, observer, colour, limits.depth);
    }
    AlphaBetaSearch search(model, observer, limits.threads);
    return search.Search(colour, limits.depth, limits.seconds);
}

int SearchMove(BoardModel& model, SearchObserver& observer, int depth, char colour, int& x, int& y)
{
    const SearchResult result = Search(model, observer, colour, SearchLimits{depth, 0, 0});
    x = result.x;
    y = result.y;
    return result.score;
}

}  // namespace reversi
