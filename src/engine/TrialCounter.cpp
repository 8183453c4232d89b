#include "engine/BitEngine.h"
#include "engine/BitPosition.h"
#include "engine/LevelNamespace.h"
#include "engine/SearchLimits.h"

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// The trial counter over bit boards, compiled once for each instruction level (LevelNamespace.h).

namespace reversi {
REVERSI_LEVEL_BEGIN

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
        return CountFrom(g, position, depth);
    // Named rather than bound, so that the lambda below may capture them on every compiler.
    const std::pair<Frontier<Words>, int> split = SplitInto(g, position, depth, SubtreesPerThread * threads);
    const Frontier<Words>& frontier = split.first;
    const int plies = split.second;
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> total{frontier.trialMoves};
    const auto count = [&] {
        std::int64_t counted = 0;
        for (std::size_t i = 0; (i = next.fetch_add(1)) < frontier.positions.size();)
            counted += CountFrom(g, frontier.positions[i], depth - plies);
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

}  // namespace

std::int64_t CountOnBits(const BoardModel& model, int depth, char colour, int threads)
{
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        const BitGeometry<Words> g(model);
        return CountInParallel(g, BitPosition<Words>::FromModel(model, colour, g), depth, ThreadCount(threads));
    });
}

REVERSI_LEVEL_END
}  // namespace reversi
