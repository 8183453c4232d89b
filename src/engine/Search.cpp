#include "engine/Search.h"

#include "engine/AlphaBetaSearch.h"
#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"

namespace reversi {

int SearchMove(BoardModel& model, SearchHost& host, int depth, char colour, int& x, int& y)
{
    // The full-width search stays in charge wherever the trial positions are to be drawn, and
    // wherever the bit boards would not follow the rules to the letter.
    if (host.traceOn() || !BitRulesApply(model, colour)) {
        FullWidthSearch search(model, host);
        return search.SearchMove(depth, colour, x, y);
    }
    AlphaBetaSearch search(model, host);
    return search.SearchMove(depth, colour, x, y);
}

}  // namespace reversi
