#include "engine/TrialCounter.h"

#include "engine/BitPosition.h"
#include "engine/FullWidthSearch.h"
#include "engine/SearchObserver.h"
#include "engine/SearchLimits.h"

#include <atomic>
#include <bit>
#include <thread>
#include <utility>
#include <vector>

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

#if defined(__x86_64__)
// CountFrom on the 8 x 8 board, compiled for processors with 256-bit vectors.
[[gnu::target("avx2")]] std::int64_t CountOn8x8WithAvx2(const BitGeometry<1>& g, const BitPosition<1>& position,
                                                        int depth)
{
    std::uint64_t moves = eight_by_eight::LegalMovesAvx2(position.own.words[0], position.opponent.words[0]);
    if (depth <= 0)
        return std::popcount(moves);
    std::int64_t total = 0;
    for (; moves != 0; moves &= moves - 1) {
        const BitPosition<1> next = position.play(g, std::countr_zero(moves));
        total += 1 + (next.full(g) ? 0 : CountOn8x8WithAvx2(g, next, depth - 1));
    }
    return total;
}
#endif

// CountFrom, on the 8 x 8 board with vector instructions where the processor has them.
template <int Words>
std::int64_t CountSubtree(const BitGeometry<Words>& g, const BitPosition<Words>& position, int depth)
{
#if defined(__x86_64__)
    if constexpr (Words == 1) {
        if (g.size == 8 && eight_by_eight::VectorsHere)
            return CountOn8x8WithAvx2(g, position, depth);
    }
#endif
    return CountFrom(g, position, depth);
}

// The trees below `depth` plies of trial moves, to be counted from `depth` on, and the trial moves
// on the way to them.
template <int Words>
struct Frontier {
    std::vector<BitPosition<Words>> positions;
    std::int64_t trialMoves = 0;
};

template <int Words>
void Expand(const BitGeometry<Words>& g, const BitPosition<Words>& position, int plies, Frontier<Words>& frontier)
{
    if (plies == 0) {
        frontier.positions.push_back(position);
        return;
    }
    for (BitBoard<Words> moves = position.legalMoves(g); moves.any();) {
        const BitPosition<Words> next = position.play(g, moves.takeFirst());
        ++frontier.trialMoves;
        if (!next.full(g))
            Expand(g, next, plies - 1, frontier);
    }
}

// The trees a few plies down, at least `wanted` of them unless the search is too shallow to hold
// so many, and the depth at which they start.
template <int Words>
std::pair<Frontier<Words>, int> SplitInto(const BitGeometry<Words>& g, const BitPosition<Words>& position,
                                          int depth, std::size_t wanted)
{
    Frontier<Words> frontier;
    int plies = 0;
    while (frontier.positions.size() < wanted && plies < depth) {
        frontier = {};
        Expand(g, position, ++plies, frontier);
    }
    return {std::move(frontier), plies};
}

// CountFrom on `threads` threads: the subtrees a few plies down are shared out among them, many per
// thread, so that the threads finish at about the same time although the subtrees differ in size.
template <int Words>
std::int64_t CountInParallel(const BitGeometry<Words>& g, const BitPosition<Words>& position, int depth,
                             int threads)
{
    constexpr std::size_t SubtreesPerThread = 64;
    if (threads <= 1 || depth <= 1)
        return CountSubtree(g, position, depth);
    // Named rather than bound, so that the lambda below may capture them on every compiler.
    const std::pair<Frontier<Words>, int> split = SplitInto(g, position, depth, SubtreesPerThread * threads);
    const Frontier<Words>& frontier = split.first;
    const int plies = split.second;
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> total{frontier.trialMoves};
    const auto count = [&] {
        std::int64_t counted = 0;
        for (std::size_t i = 0; (i = next.fetch_add(1)) < frontier.positions.size();)
            counted += CountSubtree(g, frontier.positions[i], depth - plies);
        total += counted;
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(count);
        count();
    }
    return total;
}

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
    if (!BitRulesApply(model, colour))
        return CountByFullWidthSearch(model, depth, colour);
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        const BitGeometry<Words> g(model.BoardSize);
        return CountInParallel(g, BitPosition<Words>::FromModel(model, colour, g), depth, ThreadCount(threads));
    });
}

}  // namespace reversi
