#include "engine/Search.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"
#include "engine/TimedSearch.h"

#include <optional>

namespace reversi {

namespace {

SearchResult FullWidthAtDepth(BoardModel& model, SearchHost& host, char colour, int depth)
{
    SearchResult result{0, -1, -1, depth};
    FullWidthSearch search(model, host);
    result.score = search.SearchMove(depth, colour, result.x, result.y);
    return result;
}

SearchResult FullWidthByTime(BoardModel& model, SearchHost& host, char colour, double seconds)
{
    TimedHost timed(host, seconds);
    return DeepenByTime(timed, MaxSearchDepth, [&](int depth) -> std::optional<SearchResult> {
        const SearchResult result = FullWidthAtDepth(model, timed, colour, depth);
        if (timed.stopRequested())
            return std::nullopt;
        return result;
    });
}

}  // namespace

SearchResult Search(BoardModel& model, SearchHost& host, char colour, const SearchLimits& limits)
{
    // The full-width search stays in charge wherever the trial positions are to be drawn, and
    // wherever the bit boards would not follow the rules to the letter.
    if (host.traceOn() || !BitSearchApplies(model, colour)) {
        if (limits.seconds > 0)
            return FullWidthByTime(model, host, colour, limits.seconds);
        return FullWidthAtDepth(model, host, colour, limits.depth);
    }
    AlphaBetaSearch search(model, host, limits.threads);
    return search.Search(colour, limits.depth, limits.seconds);
}

int SearchMove(BoardModel& model, SearchHost& host, int depth, char colour, int& x, int& y)
{
    const SearchResult result = Search(model, host, colour, SearchLimits{depth, 0, 0});
    x = result.x;
    y = result.y;
    return result.score;
}

}  // namespace reversi
