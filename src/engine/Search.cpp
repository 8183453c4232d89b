#include "engine/Search.h"

#include "engine/FullWidthSearch.h"

namespace reversi {

int SearchMove(BoardModel& model, SearchHost& host, int depth, char colour, int& x, int& y)
{
    FullWidthSearch search(model, host);
    return search.SearchMove(depth, colour, x, y);
}

}  // namespace reversi
