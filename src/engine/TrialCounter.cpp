#include "engine/TrialCounter.h"

#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"
#include "engine/QuietHost.h"

namespace reversi {

namespace {

template <int Words>
std::int64_t CountFrom(const BitGeometry<Words>& g, const BitPosition<Words>& position, int depth)
{
    BitBoard<Words> moves = position.legalMoves(g);
    if (depth <= 0)
        return moves.count();
    std::int64_t total = 0;
    while (moves.any()) {
        const BitPosition<Words> next = position.play(g, moves.takeFirst());
        total += 1 + (next.full(g) ? 0 : CountFrom(g, next, depth - 1));
    }
    return total;
}

std::int64_t CountByFullWidthSearch(BoardModel model, int depth, char colour)
{
    QuietHost host;
    FullWidthSearch search(model, host);
    int x = -1;
    int y = -1;
    search.SearchMove(depth, colour, x, y);
    return search.trialMoves();
}

}  // namespace

std::int64_t CountTrialMoves(const BoardModel& model, int depth, char colour)
{
    if (!BitRulesApply(model, colour))
        return CountByFullWidthSearch(model, depth, colour);
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        const BitGeometry<Words> g(model.BoardSize);
        return CountFrom(g, BitPosition<Words>::FromModel(model, colour, g), depth);
    });
}

}  // namespace reversi
