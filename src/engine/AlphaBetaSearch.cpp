#include "engine/AlphaBetaSearch.h"

#include "engine/BitEngine.h"
#include "engine/BitPosition.h"
#include "engine/BusyPositions.h"
#include "engine/ObserverPoll.h"
#include "engine/FullWidthSearch.h"
#include "engine/LevelNamespace.h"
#include "engine/MoveList.h"
#include "engine/Progress.h"
#include "engine/TimedSearch.h"
#include "engine/TranspositionTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The full-width search's choice, restated for negamax: scores are from the side to move, so
// Black's maximum and White's minimum are both maxima and a strict "better" stays strict. A node's
// result is its score together with whether any of its moves counted; a move counts when it is a
// leaf or its reply node has a counted move, and a move that does not count is skipped as if it
// were not legal. Alpha-beta keeps that flag exact: a node is cut off only after a counted move
// gave its score, and a node that is not cut off has looked at every move.
//
// The threads share out the root's moves. Each move is judged against the best choice known when
// it is taken up: a move that cannot beat it cannot beat the final choice either, which is only
// ever better, and a move that beats it is searched to its exact score and compared again. So the
// final choice is the highest exact score, earliest in scan order among equals, whichever thread
// finished first. Where there is no root move of its own to take (the first move, which sets the
// best choice, and the last ones), a thread searches a move beside another: below it each leaves
// the positions the other is searching for later, and finds their results in the shared table.
// The table holds bounds proved for the same depth, so whatever order the work is done in, every
// score is the same.
//
// This file is compiled once for each instruction level (LevelNamespace.h).

namespace reversi {
REVERSI_LEVEL_BEGIN

namespace {

// Beyond every score and every no-move value.
constexpr int Infinity = 100000;
constexpr int NoMove = NoMoveForBlack;  // a node without a counted move, from the side to move

// Nodes with less depth below them than this are searched again rather than looked up.
constexpr int MinTableDepth = 2;
// Nodes with at least this much depth below them order their moves by a two-ply look.
constexpr int ShallowOrderingMin = 5;
// The most the table grows to, whatever the board size and depth.
constexpr std::size_t TableBytes = std::size_t{64} << 20;
// Room made for the next iteration, per entry the last one wrote: about the ten times more nodes
// that two more plies bring. A larger table saves a few nodes but costs more, in fresh memory the
// system has to clear, than they are worth.
constexpr std::size_t TableGrowth = 12;
// Nodes with less depth below them than this are searched by whichever thread meets them, even
// when another thread is already searching them.
constexpr int MinShareDepth = 3;
// Iterations shallower than this end too soon to pay for starting threads.
constexpr int MinParallelDepth = 2;
// How many nodes a helper thread searches between looks at the stop flag.
constexpr int HelperPollNodes = 256;
// How long the calling thread sleeps between looks at the observer while helpers finish.
constexpr std::chrono::milliseconds HelperWait{1};

struct NodeValue {
    int score = NoMove;
    bool counted = false;  // some move of the node counted
};

// The root's choice so far: score from the side to move and the cell, -1 for none.
struct RootChoice {
    int score = NoMove;
    int cell = -1;

    // Whether `score` at `cell` is the better choice: a higher score, or the same score earlier
    // in scan order.
    bool beatenBy(int otherScore, int otherCell) const
    {
        return cell < 0 || otherScore > score || (otherScore == score && otherCell < cell);
    }
};

// What the threads of one search share.
template <int Words>
struct SharedSearch {
    explicit SharedSearch(const BoardModel& model) : g(model), table(TableBytes) {}

    const BitGeometry<Words> g;
    TranspositionTable<Words> table;
    // The positions some thread is searching, while more than one thread searches.
    BusyPositions busy;
    // Read by every thread at every node: on a cache line of its own, away from the counters the
    // calling thread writes just as often, which would otherwise pull the line back and forth.
    alignas(64) bool parallel = false;
    // Set by the calling thread when the search is to end: the helpers give up.
    std::atomic<bool> abort{false};
};

// One thread's alpha-beta search. The calling thread's searcher has the event pump, and its
// `stopped` comes from the observer; a helper's comes from the shared stop flag.
template <int Words>
class Searcher {
    using Position = BitPosition<Words>;
    using Cells = BitBoard<Words>;
    using Table = TranspositionTable<Words>;
    using Bound = typename Table::Bound;

public:
    Searcher(SharedSearch<Words>& shared, ObserverPoll* pump)
        : shared_(shared), g_(shared.g), table_(shared.table), pump_(pump)
    {
    }

    // The score of the root move at `cell` when it beats `best`, the choice so far, or nothing.
    // Searched with the window that tells exactly whether it does: a higher score, or the same
    // score earlier in scan order.
    std::optional<int> rootMoveScore(const Position& root, int depth, int cell, const RootChoice& best)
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
            return -reply.score;
        return std::nullopt;
    }

    bool stopped() const { return stopped_; }
    void stop() { stopped_ = true; }
    std::int64_t nodes() const { return nodes_; }
    std::size_t writes() const { return writes_; }

private:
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
        poll();
        const Cells moves = p.legalMoves(g_);
        if (stopped_ || !moves.any())
            return {};
        const bool fillsBoard = p.empty(g_).count() == 1;
        if (depth == 0 || fillsBoard)
            return bestLeaf(p, moves, depth, fillsBoard, beta);
        if (depth < MinTableDepth)
            return bestReply(p, moves, depth, alpha, beta, -1).value;

        const auto known = table_.find(p);
        if (known)
            if (const auto value = Settled(*known, depth, alpha, beta))
                return *value;
        const Reply reply = bestReply(p, moves, depth, alpha, beta, known ? known->move : -1);
        if (!stopped_)
            remember(p, depth, alpha, beta, reply);
        return reply.value;
    }

    // The last two moves that cut off a node with `depth` below it, the latest first, -1 for none;
    // the deepest nodes share a slot. Siblings are often refuted by the same move.
    std::array<int, 2>& killer(int depth) { return killers_[std::min(depth, KillerSlots - 1)]; }

    static constexpr int KillerSlots = 32;
    static std::array<std::array<int, 2>, KillerSlots> NoKillers()
    {
        std::array<std::array<int, 2>, KillerSlots> none;
        none.fill({-1, -1});
        return none;
    }

    void poll()
    {
        if (pump_) {
            stopped_ = stopped_ || pump_->tick();
        } else if (--countdown_ <= 0) {
            countdown_ = HelperPollNodes;
            stopped_ = shared_.abort.load(std::memory_order_relaxed);
        }
    }

    // A node's value with the move that gave it (-1 when none counted).
    struct Reply {
        NodeValue value;
        int move = -1;
    };

    // Tries the moves of a node with depth to spare: `first` (the table's move) and the last moves
    // that cut off a node of this depth, then the rest by the material they gain (worked out only
    // when those did not end the node), so that a cut-off comes early.
    Reply bestReply(const Position& p, const Cells& moves, int depth, int alpha, int beta, int first)
    {
        Reply best{{-Infinity, false}, -1};
        const bool share = shared_.parallel && depth >= MinShareDepth;
        std::array<int, 64 * Words> deferred;  // filled before read
        int deferredCount = 0;
        bool eldest = true;
        // Searches the move at `cell`, or leaves it for later when another thread is searching its
        // position (not the first move: every thread searches that one); true when the node is done.
        const auto tryMove = [&](int cell, bool mayDefer) {
            const Position next = p.play(g_, cell);
            const std::uint64_t hash = share ? PositionHash(next) : 0;
            if (share) {
                if (mayDefer && !eldest && shared_.busy.busy(hash)) {
                    deferred[deferredCount++] = cell;
                    return false;
                }
                shared_.busy.enter(hash);
            }
            eldest = false;
            const NodeValue reply = best.value.counted
                                        ? valueAbove(next, depth - 1, std::max(alpha, best.value.score), beta)
                                        : valueAfter(next, depth - 1, -beta, -alpha);
            if (share)
                shared_.busy.leave(hash);
            if (!stopped_ && reply.counted && -reply.score > best.value.score)
                best = {{-reply.score, true}, cell};
            return stopped_ || best.value.score >= beta;
        };
        Cells rest = moves;
        for (const int cell : {first, killer(depth)[0], killer(depth)[1]}) {
            if (cell >= 0 && rest.test(cell)) {
                rest.reset(cell);
                if (tryMove(cell, true))
                    return finish(best, depth, beta);
            }
        }
        MoveList order;
        if (depth >= ShallowOrderingMin) {
            while (rest.any()) {
                const int cell = rest.takeFirst();
                order.add(cell, shallowKey(p, cell));
            }
        } else {
            p.forEachGain(g_, rest, [&](int cell, int gain) {
                order.add(cell, gain);
                return true;
            });
        }
        for (int i = 0; i < order.size; ++i)
            if (tryMove(order.cells[i], true))
                return finish(best, depth, beta);
        for (int i = 0; i < deferredCount; ++i)
            if (tryMove(deferred[i], false))
                break;
        return finish(best, depth, beta);
    }

    // bestReply's answer; a move that cut the node off is remembered for its siblings.
    Reply finish(const Reply& best, int depth, int beta)
    {
        if (stopped_ || !best.value.counted)
            return {};
        if (best.value.score >= beta)
            if (killer(depth)[0] != best.move)
                killer(depth) = {best.move, killer(depth)[0]};
        return best;
    }

    // How good the move at `cell` looks two plies on: the material after the opponent's best reply,
    // from the mover's side. A move that leaves the opponent no reply probably does not count and
    // goes last.
    int shallowKey(const Position& p, int cell)
    {
        const Position next = p.play(g_, cell);
        if (next.full(g_))
            return -next.evaluate(g_);
        const Cells replies = next.legalMoves(g_);
        if (!replies.any())
            return -Infinity + 1;
        return -bestLeaf(next, replies, 0, next.empty(g_).count() == 1, Infinity).score;
    }

    // A node whose moves are all leaves: the best evaluation after one of them. Away from the
    // last empty cell no whole-board bonus is possible, and the material after a move follows
    // from the material before it. A move on the last empty cell that leaves foreign letters
    // standing does not fill the board, and with depth to go it does not count: the opponent
    // would have no empty cell to answer on.
    NodeValue bestLeaf(const Position& p, Cells moves, int depth, bool fillsBoard, int beta)
    {
        if (fillsBoard) {
            ++nodes_;
            const Position last = p.play(g_, moves.takeFirst());
            if (depth > 0 && !last.full(g_))
                return {};
            return {-last.evaluate(g_), true};
        }
        const int before = p.material(g_);
        int best = -Infinity;
        p.forEachGain(g_, moves, [&](int, int gain) {
            ++nodes_;
            best = std::max(best, before + gain);
            return best < beta;
        });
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
        ++writes_;
        table_.store(p, depth, bound, best.value.counted ? score : 0, best.move);
    }

    SharedSearch<Words>& shared_;
    const BitGeometry<Words>& g_;
    Table& table_;
    ObserverPoll* pump_;
    std::array<std::array<int, 2>, KillerSlots> killers_ = NoKillers();
    int countdown_ = HelperPollNodes;
    std::int64_t nodes_ = 0;
    std::size_t writes_ = 0;
    bool stopped_ = false;
};

// One search: its iterations, each a scan of the root shared out among the threads.
template <int Words>
class Engine {
    using Position = BitPosition<Words>;
    using Cells = BitBoard<Words>;

public:
    Engine(const BoardModel& model, SearchObserver& observer, int threads)
        : shared_(model), pump_(observer), main_(shared_, &pump_), threads_(threads)
    {
    }

    const BitGeometry<Words>& geometry() const { return shared_.g; }

    // The root's choice at `depth`, trying `first` (when it is a move) before the rest in scan
    // order. `step()` runs on this thread once per root cell in scan order, before the cell's move
    // is taken up, and answers false to stop; the move tried first has no step of its own. Each
    // iteration leaves good moves for the inner nodes of the next in the table.
    template <typename Step>
    RootChoice iterate(const Position& root, int depth, int first, Step step)
    {
        // Room for the work this iteration brings, judged by the last one; none after the last.
        shared_.table.reserve(TableGrowth * lastWrites_);
        const std::size_t writesBefore = writes();
        RootScan scan(root, depth, first, geometry());
        const auto advanceTo = [&](int cell) {
            for (; scan.stepped <= cell && !main_.stopped(); ++scan.stepped)
                if (!step())
                    main_.stop();
        };
        std::vector<std::jthread> helpers;
        shared_.parallel = threads_ > 1 && depth >= MinParallelDepth && !scan.order.empty();
        if (shared_.parallel) {
            scan.helping = threads_ - 1;
            for (int i = 1; i < threads_; ++i)
                helpers.emplace_back([this, &scan] { helpSearch(scan); });
        }
        if (!scan.order.empty()) {
            if (scan.order.front() != first)
                advanceTo(scan.order.front());
            takeUp(main_, scan, 0);
        }
        scan.next = 1;
        scan.firstDone = true;
        scan.firstDone.notify_all();
        for (int k = 0; (k = scan.next.fetch_add(1)) < scan.moves() && !main_.stopped();) {
            if (scan.order[k] != first)
                advanceTo(scan.order[k]);
            takeUp(main_, scan, k);
        }
        joinUnfinished(main_, scan);
        advanceTo(geometry().size * geometry().size - 1);
        waitFor(scan);
        helpers.clear();
        shared_.abort = false;
        lastWrites_ = writes() - writesBefore;
        return scan.best;
    }

    bool stopped() const { return main_.stopped(); }
    std::int64_t nodes() const { return main_.nodes() + helperNodes_; }

private:
    // One scan of the root: its moves in the order they are taken up and the best choice so far.
    struct RootScan {
        RootScan(const Position& root, int depth, int first, const BitGeometry<Words>& g)
            : root(root), depth(depth)
        {
            const Cells legal = root.legalMoves(g);
            if (first >= 0 && legal.test(first))
                order.push_back(first);
            for (Cells rest = legal; rest.any();)
                if (const int cell = rest.takeFirst(); cell != first)
                    order.push_back(cell);
            progress = std::vector<std::atomic<int>>(order.size());
        }

        int moves() const { return static_cast<int>(order.size()); }

        const Position root;
        const int depth;
        std::vector<int> order;
        std::atomic<int> next{0};     // the next move to take up
        std::atomic<int> helping{0};  // helpers still searching
        std::atomic<bool> firstDone{false};  // the first move has its score
        // For each move: how many threads search it, or Finished once one has its score.
        std::vector<std::atomic<int>> progress;
        static constexpr int Finished = -1000;
        int stepped = 0;              // root cells the progress has passed
        std::mutex mutex;             // guards best
        RootChoice best;
    };

    // Judges the move order[k] against the choice so far, and makes it the choice if it beats it.
    static void takeUp(Searcher<Words>& searcher, RootScan& scan, int k)
    {
        const int cell = scan.order[k];
        RootChoice known;
        {
            const std::scoped_lock lock(scan.mutex);
            known = scan.best;
        }
        ++scan.progress[k];
        const std::optional<int> score = searcher.rootMoveScore(scan.root, scan.depth, cell, known);
        if (!searcher.stopped())
            scan.progress[k] = RootScan::Finished;
        if (!score)
            return;
        const std::scoped_lock lock(scan.mutex);
        if (scan.best.beatenBy(*score, cell))
            scan.best = {*score, cell};
    }

    // Once every move is taken up: searches beside the other threads the moves they have not
    // finished, latest first, leaving the positions they are searching for later, until none is
    // left. A thread that finishes such a move has its exact score, like the thread that took it.
    static void joinUnfinished(Searcher<Words>& searcher, RootScan& scan)
    {
        for (int k = scan.moves() - 1; k > 0 && !searcher.stopped(); --k)
            if (scan.progress[k] > 0)
                takeUp(searcher, scan, k++);
    }

    // A helper thread: searches the first move beside the calling thread, which takes the positions
    // it leaves for later, then takes up moves until none is left or the search ends. Its own
    // score for the first move is the same and is not needed.
    void helpSearch(RootScan& scan)
    {
        Searcher<Words> helper(shared_, nullptr);
        helper.rootMoveScore(scan.root, scan.depth, scan.order.front(), RootChoice{});
        scan.firstDone.wait(false);
        for (int k = 0; (k = scan.next.fetch_add(1)) < scan.moves() && !helper.stopped();)
            takeUp(helper, scan, k);
        joinUnfinished(helper, scan);
        {
            const std::scoped_lock lock(scan.mutex);
            helperNodes_ += helper.nodes();
            helperWrites_ += helper.writes();
        }
        --scan.helping;
    }

    // Keeps in touch with the observer until the helpers are done with their moves; tells them to
    // give up when the search is to end.
    void waitFor(RootScan& scan)
    {
        while (!main_.stopped() && scan.helping > 0) {
            std::this_thread::sleep_for(HelperWait);
            if (pump_.poll())
                main_.stop();
        }
        if (main_.stopped())
            shared_.abort = true;
    }

    std::size_t writes() const { return main_.writes() + helperWrites_; }

    SharedSearch<Words> shared_;
    ObserverPoll pump_;
    Searcher<Words> main_;
    int threads_;
    std::int64_t helperNodes_ = 0;
    std::size_t helperWrites_ = 0;
    std::size_t lastWrites_ = 0;  // table entries the last iteration wrote
};

// The root's choice as SearchMove answers it.
int ChoiceScore(const RootChoice& choice, int size, char colour, int& x, int& y)
{
    if (choice.cell < 0) {
        x = -1;
        y = -1;
        return NoMoveScore(colour);
    }
    x = choice.cell / size;
    y = choice.cell % size;
    return colour == Black ? choice.score : -choice.score;
}

// The iterations of a search to `depth`, two plies apart (see SearchOnBits), and where they start.
int FirstDepth(int depth) { return depth < 0 ? depth : depth % 2; }
int Iterations(int depth) { return (depth - FirstDepth(depth)) / 2 + 1; }

// How much longer each iteration is expected to take than the one two plies shallower, while the
// iterations are too short to measure it.
constexpr double TwoPlyGrowth = 8;

}  // namespace

BitSearchOutcome SearchOnBits(const BoardModel& model, SearchObserver& outer, int threads, char colour, int depth,
                              double seconds)
{
    const int size = model.BoardSize;
    std::optional<TimedObserver> timed;
    std::optional<DeepeningProgress> deepening;
    if (seconds > 0)
        timed.emplace(outer, seconds);
    else
        deepening.emplace(outer, depth, Iterations(depth), size * size, TwoPlyGrowth);
    SearchObserver& observer = timed ? static_cast<SearchObserver&>(*timed) : *deepening;
    return WithBitBoardWords(size, [&]<int Words>(std::integral_constant<int, Words>) {
        Engine<Words> engine(model, observer, ThreadCount(threads));
        const auto root = BitPosition<Words>::FromModel(model, colour, engine.geometry());
        RootChoice choice;
        const auto resultAt = [&](int d) {
            SearchResult result{0, -1, -1, d};
            result.score = ChoiceScore(choice, size, colour, result.x, result.y);
            return result;
        };
        SearchResult result;
        if (timed) {
            result = DeepenByTime(*timed, DeepestUsefulDepth(model), [&](int d) -> std::optional<SearchResult> {
                choice = engine.iterate(root, d, choice.cell, [&] {
                    timed->stillSearching();
                    return !timed->stopRequested();
                });
                if (engine.stopped())
                    return std::nullopt;
                return resultAt(d);
            });
        } else {
            // Each iteration leaves its choice to be tried first by the next. The scores swing
            // from one ply to the next, so the iterations go two plies at a time: the choices and
            // the table's moves of a search of the same parity are the better guide.
            for (int i = 0; i < Iterations(depth) && !engine.stopped(); ++i) {
                deepening->beginIteration(i);
                choice = engine.iterate(root, FirstDepth(depth) + 2 * i, choice.cell, [&] { return deepening->step(); });
            }
            result = resultAt(depth);
        }
        return BitSearchOutcome{result, engine.nodes(), timed ? outer.stopRequested() : engine.stopped()};
    });
}

REVERSI_LEVEL_END
}  // namespace reversi
