#include "engine/StrongSearch.h"

#include "engine/BitEngine.h"
#include "engine/BitPosition.h"
#include "engine/LevelNamespace.h"
#include "engine/ObserverPoll.h"
#include "engine/Progress.h"
#include "engine/MoveList.h"
#include "engine/StrongEvaluation.h"
#include "engine/TimedSearch.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The strong search is a plain fail-soft negamax over the side to move's view with the usual
// enhancements. Unlike the classic search it answers for the best play it can find, not for one
// exact tree, so it may prune by probability: ProbCut compares a shallow search's score with the
// window, using the line between shallow and deep scores that training fitted (CutStatistics),
// and cuts when the deep search would land outside the window with high probability.
//
// This file is compiled once for each instruction level (LevelNamespace.h).

namespace reversi {
REVERSI_LEVEL_BEGIN

namespace {

using strong::UnitsPerDisc;

// Beyond every score: the largest final difference is 400 discs.
constexpr int Infinity = 1 << 24;
// The first window around the last depth's score; a score outside it searches again with the
// window opened on that side.
constexpr int AspirationHalfWidth = 2 * UnitsPerDisc;
// A cut-off needs the deep search's expected score this many spreads beyond the window.
constexpr double CutSpreads = 1.5;
// Probabilistic cut-offs from this depth on; below, the shallow test costs as much as it saves.
constexpr int CutMinDepth = 3;
// Below this depth, moves are ordered by the evaluation of the position they leave; from it
// on, by a search of OrderingDepth plies.
constexpr int SearchOrderMin = 6;
constexpr int OrderingDepth = 2;
// How much longer each depth is expected to take than the one before, while the depths are too
// short to measure it.
constexpr double OnePlyGrowth = 3;

// Where a table entry's score lies relative to the true one.
enum class Bound : std::uint8_t { Exact, Lower, Upper };

struct TableEntry {
    std::uint64_t key = 0;  // 0: never written
    std::int32_t score = 0;
    std::int16_t move = -1;
    std::int8_t depth = -1;
    Bound bound = Bound::Exact;
};

// A table of positions searched, one entry a slot, each slot kept by the deeper search.
class StrongTable {
public:
    explicit StrongTable(int depth) : entries_(std::size_t{1} << std::clamp(10 + 2 * depth, 12, 20)) {}

    const TableEntry* find(std::uint64_t key) const
    {
        const TableEntry& e = entries_[key & (entries_.size() - 1)];
        return e.key == key ? &e : nullptr;
    }

    void store(std::uint64_t key, int depth, Bound bound, int score, int move)
    {
        TableEntry& e = entries_[key & (entries_.size() - 1)];
        if (e.key != key && e.depth > depth)
            return;
        e = {key, score, static_cast<std::int16_t>(move), static_cast<std::int8_t>(depth), bound};
    }

private:
    std::vector<TableEntry> entries_;
};

template <int Words>
class StrongSearcher {
    using Position = BitPosition<Words>;
    using Cells = BitBoard<Words>;

public:
    StrongSearcher(const BitGeometry<Words>& g, const strong::Evaluator& evaluator, bool selective, int depth,
                   SearchObserver& observer)
        : g_(g), evaluator_(evaluator), selective_(selective), table_(depth), poll_(observer)
    {
    }

    struct RootResult {
        int score = 0;
        int cell = -1;
    };

    // One iteration at `depth`, with the root moves in the order the last one left them; the
    // best move goes to the front. Meaningless once stopped().
    RootResult searchRoot(const Position& root, int depth, std::vector<int>& rootMoves, int guess)
    {
        int alpha = depth > 1 ? guess - AspirationHalfWidth : -Infinity;
        int beta = depth > 1 ? guess + AspirationHalfWidth : Infinity;
        for (;;) {
            const RootResult result = rootWindow(root, depth, rootMoves, alpha, beta);
            if (stopped_)
                return result;
            if (result.score <= alpha && alpha > -Infinity)
                alpha = -Infinity;
            else if (result.score >= beta && beta < Infinity)
                beta = Infinity;
            else
                return result;
        }
    }

    // The position's score at `depth` with the whole window: a side without a move passes.
    int value(const Position& p, int depth) { return search(p, depth, -Infinity, Infinity); }

    bool stopped() const { return stopped_; }
    std::int64_t nodes() const { return nodes_; }

private:
    RootResult rootWindow(const Position& root, int depth, std::vector<int>& rootMoves, int alpha, int beta)
    {
        RootResult best{-Infinity, rootMoves.front()};
        for (std::size_t i = 0; i < rootMoves.size(); ++i) {
            const int score = scoreOfMove(root.play(g_, rootMoves[i]), depth, alpha, beta, i == 0);
            if (stopped_)
                return best;
            if (score > best.score) {
                best = {score, rootMoves[i]};
                std::rotate(rootMoves.begin(), rootMoves.begin() + static_cast<std::ptrdiff_t>(i),
                            rootMoves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                alpha = std::max(alpha, score);
                if (score >= beta)
                    return best;
            }
        }
        return best;
    }

    int evaluate(const Position& p) const { return evaluator_.evaluate(p, g_); }

    // The score of a move for its mover, from the position it leaves, by principal variation
    // search: the first move with the whole window, the others with a null window first and the
    // whole window only when they beat alpha.
    int scoreOfMove(const Position& next, int depth, int alpha, int beta, bool first)
    {
        if (first)
            return -search(next, depth - 1, -beta, -alpha);
        const int score = -search(next, depth - 1, -alpha - 1, -alpha);
        if (score > alpha && score < beta)
            return -search(next, depth - 1, -beta, -alpha);
        return score;
    }

    // The final score when neither side can move: the empty cells go to the winner.
    int finalScore(const Position& p) const
    {
        const int diff = p.own.count() - p.opponent.count();
        const int empties = p.empty(g_).count();
        return UnitsPerDisc * (diff > 0 ? diff + empties : diff < 0 ? diff - empties : 0);
    }

    int search(const Position& p, int depth, int alpha, int beta)
    {
        ++nodes_;
        if (poll_.tick())
            stopped_ = true;
        if (stopped_)
            return 0;
        const Cells moves = p.legalMoves(g_);
        if (!moves.any()) {
            const Position passed{p.opponent, p.own};
            if (!passed.legalMoves(g_).any())
                return finalScore(p);
            return -search(passed, depth, -beta, -alpha);
        }
        if (depth <= 0)
            return evaluate(p);

        const std::uint64_t key = PositionHash(p) | 1;
        int first = -1;
        if (const TableEntry* e = table_.find(key)) {
            first = e->move;
            if (e->depth >= depth) {
                if (e->bound == Bound::Exact || (e->bound == Bound::Lower && e->score >= beta) ||
                    (e->bound == Bound::Upper && e->score <= alpha))
                    return e->score;
            }
        }
        if (int cut = 0; selective_ && depth >= CutMinDepth && probablyOutside(p, depth, alpha, beta, cut))
            return cut;

        MoveList order;
        orderMoves(p, moves, depth, first, order);
        int best = -Infinity;
        int bestMove = -1;
        const int originalAlpha = alpha;
        for (int i = 0; i < order.size; ++i) {
            const int score = scoreOfMove(p.play(g_, order.cells[i]), depth, alpha, beta, i == 0);
            if (stopped_)
                return 0;
            if (score > best) {
                best = score;
                bestMove = order.cells[i];
                if (score >= beta)
                    break;
                alpha = std::max(alpha, score);
            }
        }
        const Bound bound = best >= beta ? Bound::Lower : best <= originalAlpha ? Bound::Upper : Bound::Exact;
        table_.store(key, depth, bound, best, bestMove);
        return best;
    }

    // ProbCut: whether a shallow search shows, with high probability, that the search of `depth`
    // plies would fail high (or low); `cut` then holds the bound to return.
    bool probablyOutside(const Position& p, int depth, int alpha, int beta, int& cut)
    {
        const strong::CutStatistics* line = cutLine(p, depth);
        if (!line || line->slope <= 0.1F)
            return false;
        const int shallow = CutShallowDepth(depth);
        const double margin = CutSpreads * line->spread;
        if (beta < Infinity) {
            const int bound = static_cast<int>(std::ceil((beta + margin - line->intercept) / line->slope));
            if (bound < Infinity && search(p, shallow, bound - 1, bound) >= bound) {
                cut = beta;
                return true;
            }
        }
        if (alpha > -Infinity) {
            const int bound = static_cast<int>(std::floor((alpha - margin - line->intercept) / line->slope));
            if (bound > -Infinity && search(p, shallow, bound, bound + 1) <= bound) {
                cut = alpha;
                return true;
            }
        }
        return false;
    }

    // The fitted line for a search of `depth` at this position's stage; depths beyond those
    // fitted take the deepest line fitted.
    const strong::CutStatistics* cutLine(const Position& p, int depth) const
    {
        const auto& cuts = evaluator_.learned().cuts;
        if (cuts.empty())
            return nullptr;
        auto found = cuts.find({CutShallowDepth(depth), depth});
        if (found == cuts.end()) {
            if (depth < cuts.rbegin()->first.deep)
                return nullptr;
            found = std::prev(cuts.end());
        }
        return &found->second[static_cast<std::size_t>(strong::StageOf(g_.size * g_.size, p.empty(g_).count()))];
    }

    // The table's move first; then the rest by the score of the position they leave, from an
    // evaluation near the leaves and from a short search further up.
    void orderMoves(const Position& p, Cells moves, int depth, int first, MoveList& order)
    {
        constexpr int FirstKey = Infinity;
        while (moves.any()) {
            const int cell = moves.takeFirst();
            if (cell == first) {
                order.add(cell, FirstKey);
                continue;
            }
            if (depth <= 1) {
                order.add(cell, 0);
                continue;
            }
            const Position next = p.play(g_, cell);
            const int key = depth >= SearchOrderMin ? -search(next, OrderingDepth - 1, -Infinity, Infinity)
                                                    : -evaluate(next);
            order.add(cell, key);
        }
    }

    const BitGeometry<Words>& g_;
    const strong::Evaluator& evaluator_;
    const bool selective_;
    StrongTable table_;
    ObserverPoll poll_;
    std::int64_t nodes_ = 0;
    bool stopped_ = false;
};

template <int Words>
StrongAnswer SearchStrongly(const BoardModel& model, char colour, SearchObserver& observer, const StrongOptions& options)
{
    const strong::Evaluator evaluator(options.weights ? *options.weights : strong::BuiltInWeights(), model.BoardSize);
    const BitGeometry<Words> g(model.BoardSize);
    const BitPosition<Words> root = BitPosition<Words>::FromModel(model, colour, g);
    StrongAnswer answer;
    std::vector<int> rootMoves;
    for (BitBoard<Words> moves = root.legalMoves(g); moves.any();)
        rootMoves.push_back(moves.takeFirst());
    const int lastDepth = std::max(options.depth, 0);
    // Thinking by time, the deadline joins the observer's stop requests once depth 1 is done;
    // otherwise the progress climbs over the depths, one ply apart.
    TimedObserver timed(observer, options.seconds);
    DeepeningProgress deepening(observer, lastDepth, lastDepth, g.size * g.size, OnePlyGrowth);
    const bool byTime = options.seconds > 0;
    StrongSearcher<Words> searcher(g, evaluator, options.selective, lastDepth,
                                   byTime ? static_cast<SearchObserver&>(timed) : deepening);
    if (rootMoves.empty() || lastDepth == 0) {
        answer.score = searcher.value(root, lastDepth);
        answer.nodes = searcher.nodes();
        answer.stopped = observer.stopRequested();
        return answer;
    }

    int guess = 0;
    for (int depth = 1; depth <= lastDepth; ++depth) {
        if (byTime)
            timed.beginDepth(depth);
        else
            deepening.beginIteration(depth - 1);
        const auto result = searcher.searchRoot(root, depth, rootMoves, guess);
        if (searcher.stopped())
            break;
        guess = result.score;
        answer.score = result.score;
        answer.x = result.cell / g.size;
        answer.y = result.cell % g.size;
        answer.depth = depth;
        if (byTime && timed.timeUp())
            break;
    }
    if (byTime)
        timed.finish();
    else if (!searcher.stopped())
        deepening.finish();
    answer.nodes = searcher.nodes();
    answer.stopped = observer.stopRequested();
    return answer;
}

}  // namespace

StrongAnswer SearchStronglyOnBits(const BoardModel& model, char colour, SearchObserver& observer,
                                  const StrongOptions& options)
{
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        return SearchStrongly<Words>(model, colour, observer, options);
    });
}

REVERSI_LEVEL_END
}  // namespace reversi
