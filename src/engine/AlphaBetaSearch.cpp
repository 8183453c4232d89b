#include "engine/AlphaBetaSearch.h"

#include "engine/BitPosition.h"
#include "engine/EventPump.h"
#include "engine/FullWidthSearch.h"
#include "engine/Progress.h"
#include "engine/TranspositionTable.h"

#include <algorithm>
#include <array>
#include <optional>

// The full-width search's choice, restated for negamax: scores are from the side to move, so
// Black's maximum and White's minimum are both maxima and a strict "better" stays strict. A node's
// result is its score together with whether any of its moves counted; a move counts when it is a
// leaf or its reply node has a counted move, and a move that does not count is skipped as if it
// were not legal. Alpha-beta keeps that flag exact: a node is cut off only after a counted move
// gave its score, and a node that is not cut off has looked at every move.

namespace reversi {

namespace {

// Beyond every score and every no-move value.
constexpr int Infinity = 100000;
constexpr int NoMove = NoMoveForBlack;  // a node without a counted move, from the side to move

// Nodes with less depth below them than this are searched again rather than looked up.
constexpr int MinTableDepth = 2;
// The most the table grows to.
constexpr std::size_t TableBytes = std::size_t{16} << 20;
// Room made for the next iteration, per entry the last one wrote: enough for the few times more
// nodes that one more ply brings, with space to spare.
constexpr std::size_t TableGrowth = 16;

struct NodeValue {
    int score = NoMove;
    bool counted = false;  // some move of the node counted
};

// The root's choice so far: score from the side to move and the cell, -1 for none.
struct RootChoice {
    int score = NoMove;
    int cell = -1;
};

template <int Words>
class Engine {
    using Position = BitPosition<Words>;
    using Cells = BitBoard<Words>;
    using Table = TranspositionTable<Words>;
    using Bound = typename Table::Bound;

public:
    Engine(const BoardModel& model, SearchHost& host, std::int64_t& nodes, bool& stopped)
        : g_(model.BoardSize),
          host_(host),
          pump_(host),
          table_(TableBytes),
          nodes_(nodes),
          stopped_(stopped)
    {
    }

    // Iterative deepening: each shallower search leaves its choice to be tried first by the next
    // and fills the table with good moves for the inner nodes. Only the last one is the answer.
    RootChoice choose(const Position& root, int depth)
    {
        RootChoice choice;
        for (int d = std::min(depth, 0); d <= depth && !stopped_; ++d) {
            const std::size_t writesBefore = table_.writes();
            choice = searchRoot(root, d, choice.cell);
            table_.reserve(TableGrowth * (table_.writes() - writesBefore));
        }
        return choice;
    }

    const BitGeometry<Words>& geometry() const { return g_; }

private:
    // Scans the root in the full-width search's order, with its progress steps, after trying
    // `first` (when it is a move). Each move is searched with the window that tells exactly whether
    // it beats the choice so far: a higher score, or the same score earlier in scan order.
    RootChoice searchRoot(const Position& root, int depth, int first)
    {
        const Cells moves = root.legalMoves(g_);
        RootChoice best;
        if (first >= 0)
            tryRootMove(root, depth, first, best);
        ScanProgress progress(host_, depth, g_.size * g_.size);
        for (int cell = 0; cell < g_.size * g_.size && !stopped_; ++cell) {
            stopped_ = !progress.step();
            if (!stopped_ && cell != first && moves.test(cell))
                tryRootMove(root, depth, cell, best);
        }
        return best;
    }

    void tryRootMove(const Position& root, int depth, int cell, RootChoice& best)
    {
        const Position next = root.play(g_, cell);
        NodeValue reply;
        int floor = -Infinity;
        if (best.cell < 0) {
            reply = valueAfter(next, depth - 1, -Infinity, Infinity);
        } else {
            floor = cell < best.cell ? best.score - 1 : best.score;
            reply = valueAbove(next, depth - 1, floor, Infinity);
        }
        if (!stopped_ && reply.counted && -reply.score > floor)
            best = {-reply.score, cell};
    }

    // The value of the position a trial move made, from the side now to move. A leaf (no depth
    // left, or a full board) counts with its evaluation.
    NodeValue valueAfter(const Position& p, int depth, int alpha, int beta)
    {
        ++nodes_;
        if (depth < 0 || p.full(g_))
            return {p.evaluate(g_), true};
        return search(p, depth, alpha, beta);
    }

    // valueAfter for a move that has to beat `floor`, the mover's best so far: a null-window test
    // first, which most moves fail, and the search within (floor, beta) only for those that pass.
    NodeValue valueAbove(const Position& p, int depth, int floor, int beta)
    {
        const NodeValue test = valueAfter(p, depth, -floor - 1, -floor);
        if (stopped_ || !test.counted || -test.score <= floor || -test.score >= beta)
            return test;
        return valueAfter(p, depth, -beta, -floor);
    }

    // Fail-soft alpha-beta: a counted score within (alpha, beta) is exact; at or below alpha it is
    // an upper bound, at or above beta a lower bound.
    NodeValue search(const Position& p, int depth, int alpha, int beta)
    {
        stopped_ = stopped_ || pump_.tick();
        const Cells moves = p.legalMoves(g_);
        if (stopped_ || !moves.any())
            return {};
        const bool fillsBoard = p.empty(g_).count() == 1;
        if (depth == 0 || fillsBoard)
            return bestLeaf(p, moves, fillsBoard, beta);
        if (depth < MinTableDepth)
            return bestReply(p, moves, depth, alpha, beta, -1).value;

        const auto* known = table_.find(p);
        if (known)
            if (const auto value = Settled(*known, depth, alpha, beta))
                return *value;
        const Reply reply = bestReply(p, moves, depth, alpha, beta, known ? known->move : -1);
        if (!stopped_)
            remember(p, depth, alpha, beta, reply);
        return reply.value;
    }

    // A node's value with the move that gave it (-1 when none counted).
    struct Reply {
        NodeValue value;
        int move = -1;
    };

    // Tries the moves of a node with depth to spare, `first` (the table's move) first, then by
    // the material they gain, so that a cut-off comes early.
    Reply bestReply(const Position& p, const Cells& moves, int depth, int alpha, int beta, int first)
    {
        MoveList order;
        for (Cells rest = moves; rest.any();) {
            const int cell = rest.takeFirst();
            order.add(cell, cell == first ? Infinity : p.gain(g_, cell));
        }
        Reply best{{-Infinity, false}, -1};
        for (int i = 0; i < order.size && best.value.score < beta; ++i) {
            const Position next = p.play(g_, order.cells[i]);
            const NodeValue reply = best.value.counted
                                        ? valueAbove(next, depth - 1, std::max(alpha, best.value.score), beta)
                                        : valueAfter(next, depth - 1, -beta, -alpha);
            if (stopped_)
                return {};
            if (reply.counted && -reply.score > best.value.score)
                best = {{-reply.score, true}, order.cells[i]};
        }
        return best.value.counted ? best : Reply{};
    }

    // A node whose moves are all leaves: the best evaluation after one of them. Away from the
    // last empty cell no whole-board bonus is possible, and the material after a move follows
    // from the material before it.
    NodeValue bestLeaf(const Position& p, Cells moves, bool fillsBoard, int beta)
    {
        const int before = p.material(g_);
        int best = -Infinity;
        while (moves.any() && best < beta) {
            const int cell = moves.takeFirst();
            ++nodes_;
            best = std::max(best, fillsBoard ? -p.play(g_, cell).evaluate(g_) : before + p.gain(g_, cell));
        }
        return {best, true};
    }

    // What a table entry settles for a search of `depth` within (alpha, beta), if anything. Only
    // an entry of the same depth says anything about the score: one ply more or less can change
    // it either way.
    static std::optional<NodeValue> Settled(const typename Table::Entry& known, int depth, int alpha,
                                            int beta)
    {
        if (known.depth != depth)
            return std::nullopt;
        const NodeValue stored{known.score, true};
        switch (known.bound) {
        case Bound::NoCountedMove: return NodeValue{};
        case Bound::Exact: return stored;
        case Bound::Lower: return known.score >= beta ? std::optional(stored) : std::nullopt;
        case Bound::Upper: return known.score <= alpha ? std::optional(stored) : std::nullopt;
        }
        return std::nullopt;
    }

    void remember(const Position& p, int depth, int alpha, int beta, const Reply& best)
    {
        const int score = best.value.score;
        const Bound bound = !best.value.counted ? Bound::NoCountedMove
                            : score <= alpha    ? Bound::Upper
                            : score >= beta     ? Bound::Lower
                                                : Bound::Exact;
        table_.store(p, depth, bound, best.value.counted ? score : 0, best.move);
    }

    // The moves of one node in the order they are searched; fixed room, so nothing is allocated.
    struct MoveList {
        std::array<int, MaxBoardSize * MaxBoardSize> cells;
        std::array<int, MaxBoardSize * MaxBoardSize> keys;
        int size = 0;

        // Keeps the list sorted by key, highest first.
        void add(int cell, int key)
        {
            int at = size++;
            for (; at > 0 && keys[at - 1] < key; --at) {
                cells[at] = cells[at - 1];
                keys[at] = keys[at - 1];
            }
            cells[at] = cell;
            keys[at] = key;
        }
    };

    BitGeometry<Words> g_;
    SearchHost& host_;
    EventPump pump_;
    Table table_;
    std::int64_t& nodes_;
    bool& stopped_;
};

}  // namespace

int AlphaBetaSearch::SearchMove(int depth, char colour, int& x, int& y)
{
    const RootChoice choice =
        WithBitBoardWords(model_.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
            Engine<Words> engine(model_, host_, nodes_, stopped_);
            return engine.choose(BitPosition<Words>::FromModel(model_, colour, engine.geometry()), depth);
        });
    if (choice.cell < 0) {
        x = -1;
        y = -1;
        return NoMoveScore(colour);
    }
    x = choice.cell / model_.BoardSize;
    y = choice.cell % model_.BoardSize;
    return colour == Black ? choice.score : -choice.score;
}

}  // namespace reversi
