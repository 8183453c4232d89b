#pragma once

#include "engine/BitPosition.h"
#include "engine/EightByEight.h"
#include "engine/EightByEightFlip.h"
#include "engine/EightByEightStability.h"
#include "engine/LevelNamespace.h"
#include "engine/ObserverPoll.h"
#include "engine/MoveList.h"
#include "engine/SolverTable.h"
#include "engine/StrongEvaluation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace reversi {
REVERSI_LEVEL_BEGIN

// A node whose eldest move has been searched and whose younger moves any thread may now take
// (young brothers wait). It lives on the stack of the thread that searches the node, its owner,
// which returns only once every other thread has left it.
template <int Words>
struct SplitPoint {
    SplitPoint(const BitPosition<Words>& p, const MoveList& moves, int cells, int a, int b, int eldestScore,
               int eldest, const SplitPoint* outer)
        : position(p), order(moves), empties(cells), alpha(a), beta(b), above(outer), best(eldestScore),
          bestMove(eldest)
    {
    }

    const BitPosition<Words> position;
    const MoveList& order;
    const int empties, alpha, beta;
    const SplitPoint* const above;  // the split point whose move the owner was searching, or none
    std::atomic<int> next{1};       // the next move of `order` to hand out
    std::atomic<bool> cut{false};   // a move reached beta: the other moves' searches are wasted
    std::atomic<int> helpers{0};    // threads other than the owner searching its moves
    std::mutex mutex;               // guards best and bestMove
    int best;
    int bestMove;

    // Whether this split point or one it lies under was cut off.
    bool cutHereOrAbove() const
    {
        for (const SplitPoint* sp = this; sp; sp = sp->above)
            if (sp->cut.load(std::memory_order_relaxed))
                return true;
        return false;
    }

    // Whether this split point lies under `outer` (or is it).
    bool within(const SplitPoint* outer) const
    {
        for (const SplitPoint* sp = this; sp; sp = sp->above)
            if (sp == outer)
                return true;
        return false;
    }
};

// The split points whose owners still hand out moves.
template <int Words>
class SplitPoints {
public:
    void offer(SplitPoint<Words>& sp)
    {
        const std::lock_guard lock(mutex_);
        open_.push_back(&sp);
    }

    // After this no thread joins `sp`; those that did leave it in their own time.
    void withdraw(SplitPoint<Words>& sp)
    {
        const std::lock_guard lock(mutex_);
        open_.erase(std::find(open_.begin(), open_.end(), &sp));
    }

    // Counts the caller among the helpers of the split point with the most empty cells (the most
    // work) that has moves left, among those under `outer` when given; none if there is none.
    SplitPoint<Words>* join(const SplitPoint<Words>* outer)
    {
        const std::lock_guard lock(mutex_);
        SplitPoint<Words>* chosen = nullptr;
        for (SplitPoint<Words>* sp : open_)
            if (sp->next.load(std::memory_order_relaxed) < sp->order.size && !sp->cut.load(std::memory_order_relaxed) &&
                (!chosen || sp->empties > chosen->empties) && (!outer || sp->within(outer)))
                chosen = sp;
        if (chosen)
            chosen->helpers.fetch_add(1, std::memory_order_relaxed);
        return chosen;
    }

    // The caller's last touch of `sp`: its owner may return at once.
    static void leave(SplitPoint<Words>& sp) { sp.helpers.fetch_sub(1, std::memory_order_release); }

private:
    std::mutex mutex_;
    std::vector<SplitPoint<Words>*> open_;
};

// What the threads of one solve share: the table, the split points and the flag that ends every
// thread's search (the observer asked to stop, or the root's search has the answer).
template <int Words>
struct SolveShared {
    SolveShared(const BitGeometry<Words>& g, SolverTable<Words>& t, bool manyThreads,
                const strong::Evaluator* strongOrdering = nullptr)
        : geometry(g), table(t), parallel(manyThreads), evaluator(strongOrdering)
    {
    }

    const BitGeometry<Words>& geometry;
    SolverTable<Words>& table;
    SplitPoints<Words> splitPoints;
    std::atomic<bool> abort{false};
    const bool parallel;  // more than one thread: offer split points
    const strong::Evaluator* const evaluator;  // orders the moves far from the end, or none
};

// The root's answer: score from the side to move and its cell, -1 for none.
struct RootAnswer {
    int score = 0;
    int cell = -1;
};

// One thread's exact search: fail-soft alpha-beta over the final disc difference, from the side
// to move. Near the end it runs over a short list of the empty cells; further up it orders the
// moves by how few replies they leave and keeps what it proved in the shared table. With
// `EightByEight` (one word, and the board must be 8 x 8) moves and turns take the code written
// for that size, with every mask fixed when compiling.
template <int Words, bool EightByEight = false>
class EndgameSearch {
    static_assert(!EightByEight || Words == 1);
    using Position = BitPosition<Words>;
    using Cells = BitBoard<Words>;

public:
    // `pump` is given to the calling thread alone, which then talks to the observer.
    EndgameSearch(SolveShared<Words>& shared, ObserverPoll* pump) : s_(shared), g_(shared.geometry), pump_(pump)
    {
        const int half = g_.size / 2;
        for (int x = 0; x < g_.size; ++x)
            for (int y = 0; y < g_.size; ++y)
                quadrants_[(x < half ? 0 : 2) + (y < half ? 0 : 1)].set(x * g_.size + y);
        const int last = g_.size - 1;
        for (const int cell : {0, last, last * g_.size, last * g_.size + last})
            corners_.set(cell);
    }

    // Searches every root move, in the order that proves fastest, each with the window that tells
    // whether it beats the best so far: a higher score, or the same score earlier in scan order.
    // With `winLossDraw` only the sign of the score is proved. `moveDone` runs on each root move
    // finished. Meaningless once aborted().
    RootAnswer solveRoot(const Position& root, bool winLossDraw, const std::function<void(int done, int total)>& moveDone)
    {
        const int empties = root.empty(g_).count();
        // Scores run from lowest + 1 to highest; in win/draw/loss only their sign is proved, so a
        // score that reaches 1 is a win and the window stops there.
        const int highest = winLossDraw ? 1 : g_.size * g_.size;
        const int lowest = -highest - 1;
        const int beta = winLossDraw ? 1 : highest + 1;
        MoveList order;
        orderMoves(root, movesOf(root), empties, -1, order);
        RootAnswer best{lowest, -1};
        for (int i = 0; i < order.size && !aborted_; ++i) {
            const int cell = order.cells[i];
            if (best.cell < 0 || cell < best.cell || best.score < highest) {
                const int floor = best.cell < 0 ? lowest : cell < best.cell ? best.score - 1 : best.score;
                const Position next = played(root, cell);
                const int value = winLossDraw ? valueAbove(next, floor, beta, empties - 1, best.cell >= 0)
                                              : exactValueAbove(next, floor, beta, empties - 1, best.cell >= 0);
                const int score = winLossDraw ? Sign(value) : value;
                if (!aborted_ && score > floor)
                    best = {score, cell};
            }
            if (!aborted_)
                moveDone(i + 1, order.size);
        }
        return best;
    }

    // For every thread but the root's: searches moves at other threads' split points until the
    // solve ends.
    void helpUntilDone()
    {
        while (!s_.abort.load(std::memory_order_relaxed))
            if (!helpAt(nullptr))
                std::this_thread::yield();
    }

    bool aborted() const { return aborted_; }
    std::int64_t nodes() const { return nodes_; }

    // The final score of a position where neither side can move: the empty cells go to the winner.
    static int FinalScore(const Position& p, int empties)
    {
        const int diff = p.own.count() - p.opponent.count();
        return diff > 0 ? diff + empties : diff < 0 ? diff - empties : 0;
    }

private:
    // Up to ListMax empty cells: the list solver; above, the table, and moves sorted by the
    // replies they leave. Each limit is where the 8 x 8 endgames searched fewest instructions
    // (under valgrind's count): with five cells the list still beats generating moves, and at
    // six the table and the sorting already pay for themselves.
    static constexpr int ListMax = 5;
    static constexpr int TableMin = 6;
    static constexpr int FastestFirstMin = 6;
    // From here on a node looks up each move's position before searching any (enhanced
    // transposition cut-off): worth the memory traffic only where subtrees are large.
    static constexpr int EtcMin = 10;
    // From here on a node shares its younger moves with idle threads: below, a subtree takes less
    // time than handing it over.
    static constexpr int SplitMin = 11;

    // The legal moves of the side to move. On one word every direction takes a fixed number of
    // shift steps, without a branch: no line of opposing stones is longer than six.
    Cells movesOf(const Position& p) const
    {
        if constexpr (EightByEight) {
            return Cells{{eight_by_eight::LegalMovesFastest(p.own.words[0], p.opponent.words[0])}};
        } else if constexpr (Words == 1) {
            const std::uint64_t own = p.own.words[0];
            const std::uint64_t opp = p.opponent.words[0];
            std::uint64_t moves = 0;
            for (int d = 0; d < 4; ++d) {
                const int delta = g_.directions[d].delta;
                const std::uint64_t up = g_.directions[d].canStep.words[0];
                const std::uint64_t down = g_.directions[d + 4].canStep.words[0];
                std::uint64_t a = ((own & up) << delta) & opp;
                std::uint64_t b = ((own & down) >> delta) & opp;
                for (int k = 0; k < 5; ++k) {
                    a |= ((a & up) << delta) & opp;
                    b |= ((b & down) >> delta) & opp;
                }
                moves |= ((a & up) << delta) | ((b & down) >> delta);
            }
            Cells result;
            result.words[0] = moves & ~(own | opp) & g_.inPlay.words[0];
            return result;
        } else {
            return p.legalMoves(g_);
        }
    }

    static int Sign(int v) { return (v > 0) - (v < 0); }

    static Position Swapped(const Position& p) { return {p.opponent, p.own}; }

    // The position after a stone on `cell`, seen by the other side.
    Position played(const Position& p, int cell) const
    {
        if constexpr (EightByEight) {
            const std::uint64_t turned = eight_by_eight::FlippedFastest(p.own.words[0], p.opponent.words[0], cell);
            return {{{p.opponent.words[0] ^ turned}}, {{p.own.words[0] | turned | std::uint64_t{1} << cell}}};
        } else {
            return p.play(g_, cell);
        }
    }

    // Sets `next` to the position after a stone on `cell` and answers whether that is a move: a
    // stone that turns nothing is none.
    bool playIfLegal(const Position& p, int cell, Position& next) const
    {
        if constexpr (EightByEight) {
            if ((eight_by_eight::Neighbours(cell) & p.opponent.words[0]) == 0)
                return false;
            const std::uint64_t turned = eight_by_eight::FlippedFastest(p.own.words[0], p.opponent.words[0], cell);
            next = {{{p.opponent.words[0] ^ turned}}, {{p.own.words[0] | turned | std::uint64_t{1} << cell}}};
            return turned != 0;
        } else {
            next = p.play(g_, cell);
            return !(next.own == p.opponent);  // the mover took none of the opponent's stones
        }
    }

    // Whether to give up: the root has its answer, the observer asked to stop, or another thread's
    // move cut off a split point this search lies under. The calling thread's pump looks at the
    // clock every so many nodes and keeps in touch with the observer.
    bool poll()
    {
        if (pump_ && pump_->tick())
            s_.abort.store(true, std::memory_order_relaxed);
        aborted_ = s_.abort.load(std::memory_order_relaxed) || (current_ && current_->cutHereOrAbove());
        return aborted_;
    }

    int search(const Position& p, int alpha, int beta, int empties)
    {
        if (empties <= ListMax)
            return solveList(p, alpha, beta);
        return searchDeep(p, alpha, beta, empties);
    }

    // The score of a move's position for the side that made it, when it must beat `floor`: a
    // null-window test first, which most moves fail, and the full window only for those that pass.
    int valueAbove(const Position& next, int floor, int beta, int empties, bool testFirst)
    {
        if (testFirst) {
            const int test = -search(next, -floor - 1, -floor, empties);
            if (aborted_ || test <= floor || test >= beta)
                return test;
            floor = test - 1;  // the test proved at least `test`
        }
        return -search(next, -beta, -floor, empties);
    }

    // The score of a root move's position for the side that made it: exact when it beats `floor`,
    // otherwise some score at most `floor`. Only null-window tests prove it, each a fraction of
    // one search with a wide window, with the table keeping what the earlier ones proved. The
    // first asks whether the move beats `floor`, which most moves fail, or without `testFirst`
    // whether it draws at least (every score is then above `floor`); every score is below `beta`.
    // The next ones step out from the last bound, twice as far each time but never past the
    // middle of what is left: the closer a test is to the score the more it costs, and scores lie
    // near the first bound more often than not.
    int exactValueAbove(const Position& next, int floor, int beta, int empties, bool testFirst)
    {
        // On a board of an even number of cells every final score is even: the bounds close in
        // to odd numbers and each test asks whether the score reaches an even one.
        const bool evenScores = g_.size * g_.size % 2 == 0;
        int above = floor;        // the score is higher than this
        int below = beta;         // and lower than this
        int guess = testFirst ? floor : -1;
        for (int step = 4;; step *= 2) {
            const int test = -search(next, -guess - 1, -guess, empties);
            if (aborted_ || test <= floor)
                return test;
            const bool high = test > guess;
            if (high)
                above = test - 1 + (evenScores && test % 2 != 0);
            else
                below = test + 1 - (evenScores && test % 2 != 0);
            if (below - above <= 2)
                return above + 1;
            int middle = above + (below - above) / 2;
            if (evenScores && middle % 2 == 0)
                --middle;
            guess = high ? std::min(above + step, middle) : std::max(below - step, middle);
        }
    }

    // The side to move has no move: it passes, or the game is over.
    int passOrEnd(const Position& p, int alpha, int beta, int empties)
    {
        const Position swapped = Swapped(p);
        if (!movesOf(swapped).any())
            return FinalScore(p, empties);
        return -search(swapped, -beta, -alpha, empties);
    }

    Cells oddRegions(const Cells& empty) const
    {
        Cells odd;
        for (const Cells& q : quadrants_)
            if ((empty & q).count() & 1)
                odd |= q;
        return odd;
    }

    // A few empty cells: each is tried in turn (a cell that turns nothing is no move), those in
    // regions with an odd number of empty cells first.
    int solveList(const Position& p, int alpha, int beta)
    {
        const Cells empty = p.empty(g_);
        const Cells odd = oddRegions(empty);
        std::array<int, ListMax> cells{};
        int n = 0;
        for (Cells first = empty & odd; first.any();)
            cells[n++] = first.takeFirst();
        for (Cells rest = Without(empty, odd); rest.any();)
            cells[n++] = rest.takeFirst();
        if constexpr (EightByEight) {
            static_assert(ListMax == 5);
            const std::uint64_t own = p.own.words[0];
            const std::uint64_t opponent = p.opponent.words[0];
            switch (n) {
            case 0: return listOnEight<0>(own, opponent, alpha, beta, cells.data(), false);  // a full board
            case 1: return listOnEight<1>(own, opponent, alpha, beta, cells.data(), false);
            case 2: return listOnEight<2>(own, opponent, alpha, beta, cells.data(), false);
            case 3: return listOnEight<3>(own, opponent, alpha, beta, cells.data(), false);
            case 4: return listOnEight<4>(own, opponent, alpha, beta, cells.data(), false);
            default: return listOnEight<5>(own, opponent, alpha, beta, cells.data(), false);
            }
        }
        return searchList(p, alpha, beta, cells.data(), n, false);
    }

    // searchList on 8 x 8 with the number of cells fixed when compiling, over bare stone sets: the
    // loops unroll, and a cell with no opposing stone beside it costs no turn at all. Each move
    // hands the rest of the list on in the same order.
    template <int N>
    int listOnEight(std::uint64_t own, std::uint64_t opponent, int alpha, int beta, const int* cells, bool passed)
    {
        ++nodes_;
        if constexpr (N == 0) {
            return FinalScore(Position{{{own}}, {{opponent}}}, 0);
        } else if constexpr (N == 1) {
            return lastCell(Position{{{own}}, {{opponent}}}, cells[0]);
        } else {
            int best = -Infinity;
            for (int i = 0; i < N; ++i) {
                const int cell = cells[i];
                if ((eight_by_eight::Neighbours(cell) & opponent) == 0)
                    continue;
                const std::uint64_t turned = eight_by_eight::FlippedFastest(own, opponent, cell);
                if (turned == 0)
                    continue;
                std::array<int, N - 1> rest;
                for (int j = 0, k = 0; j < N; ++j)
                    if (j != i)
                        rest[k++] = cells[j];
                const int v = -listOnEight<N - 1>(opponent ^ turned, own | turned | std::uint64_t{1} << cell, -beta,
                                                  -std::max(alpha, best), rest.data(), false);
                if (v > best) {
                    best = v;
                    if (best >= beta)
                        return best;
                }
            }
            if (best != -Infinity)
                return best;
            if (passed)
                return FinalScore(Position{{{own}}, {{opponent}}}, N);
            return -listOnEight<N>(opponent, own, -beta, -alpha, cells, true);
        }
    }

    // Searches the first n cells of the list. The cell tried moves to the end of the list for the
    // search below, which leaves the list as it found it, and back afterwards.
    int searchList(const Position& p, int alpha, int beta, int* cells, int n, bool passed)
    {
        ++nodes_;
        if (n == 1)
            return lastCell(p, cells[0]);
        int best = -Infinity;
        for (int i = 0; i < n; ++i) {
            Position next;
            if (!playIfLegal(p, cells[i], next))
                continue;
            std::swap(cells[i], cells[n - 1]);
            const int v = -searchList(next, -beta, -std::max(alpha, best), cells, n - 1, false);
            std::swap(cells[i], cells[n - 1]);
            if (v > best) {
                best = v;
                if (best >= beta)
                    return best;
            }
        }
        if (best != -Infinity)
            return best;
        if (passed)
            return FinalScore(p, n);
        return -searchList(Swapped(p), -beta, -alpha, cells, n, true);
    }

    // The one empty cell left: the side to move plays it, or else its opponent, or else nobody.
    int lastCell(const Position& p, int cell)
    {
        if constexpr (EightByEight) {
            // Counts the turned stones without building the board: each moves two from one side's
            // count to the other's, and the new stone adds one.
            const std::uint64_t own = p.own.words[0];
            const std::uint64_t opponent = p.opponent.words[0];
            const int diff = std::popcount(own) - std::popcount(opponent);
            if (const std::uint64_t turned = eight_by_eight::FlippedFastest(own, opponent, cell))
                return diff + 2 * std::popcount(turned) + 1;
            if (const std::uint64_t turned = eight_by_eight::FlippedFastest(opponent, own, cell))
                return diff - 2 * std::popcount(turned) - 1;
            return diff > 0 ? diff + 1 : diff - 1;  // 63 stones: never a draw
        } else {
            Position next;
            if (playIfLegal(p, cell, next))
                return next.opponent.count() - next.own.count();
            Position reply;
            if (playIfLegal(Swapped(p), cell, reply))
                return reply.own.count() - reply.opponent.count();
            return FinalScore(p, 1);
        }
    }

    int searchDeep(const Position& p, int alpha, int beta, int empties)
    {
        ++nodes_;
        if (poll())
            return 0;
        if (const int ceiling = stabilityCeiling(p, alpha); ceiling <= alpha)
            return ceiling;
        const Cells moves = movesOf(p);
        if (!moves.any())
            return passOrEnd(p, alpha, beta, empties);
        const std::uint64_t hash = PositionHash(p);
        ScoreBounds known{-Infinity, Infinity, -1};
        const bool useTable = empties >= TableMin;
        if (const auto stored = useTable ? s_.table.find(p, hash) : std::nullopt) {
            known = *stored;
            if (known.lower >= beta || known.lower == known.upper)
                return known.lower;
            if (known.upper <= alpha)
                return known.upper;
            alpha = std::max(alpha, known.lower);
            beta = std::min(beta, known.upper);
        }
        MoveList order;
        if (const int cut = orderMoves(p, moves, empties, known.move, order, empties >= EtcMin ? beta : Infinity); cut >= beta)
            return cut;
        int bestMove = -1;
        const int best = searchMoves(p, order, alpha, beta, empties, bestMove);
        if (aborted_)
            return 0;
        if (best <= alpha)
            known.upper = std::min(known.upper, best);
        else if (best >= beta)
            known.lower = std::max(known.lower, best);
        else
            known.lower = known.upper = best;
        known.move = bestMove;
        if (useTable)
            s_.table.store(p, hash, empties, known);
        return best;
    }

    // Principal variation search over ordered moves. With other threads about, a node with enough
    // empty cells searches its eldest move alone and then shares the others.
    int searchMoves(const Position& p, const MoveList& order, int alpha, int beta, int empties, int& bestMove)
    {
        int best = -Infinity;
        for (int i = 0; i < order.size; ++i) {
            if (i == 1 && s_.parallel && empties >= SplitMin)
                return shareMoves(p, order, alpha, beta, empties, best, bestMove);
            const int cell = order.cells[i];
            const int v = valueAbove(played(p, cell), std::max(alpha, best), beta, empties - 1, best != -Infinity);
            if (aborted_)
                return best;
            if (v > best) {
                best = v;
                bestMove = cell;
                if (best >= beta)
                    return best;
            }
        }
        return best;
    }

    // The moves after the eldest, taken by this thread and any that joins; while others still
    // search some, this one helps below them rather than wait idle.
    int shareMoves(const Position& p, const MoveList& order, int alpha, int beta, int empties, int best, int& bestMove)
    {
        SplitPoint<Words> sp(p, order, empties, alpha, beta, best, bestMove, current_);
        const SplitPoint<Words>* outer = current_;
        current_ = &sp;
        s_.splitPoints.offer(sp);
        searchShared(sp);
        s_.splitPoints.withdraw(sp);
        while (sp.helpers.load(std::memory_order_acquire) > 0)
            if (!helpAt(&sp))
                std::this_thread::yield();
        current_ = outer;
        aborted_ = s_.abort.load(std::memory_order_relaxed) || (outer && outer->cutHereOrAbove());
        bestMove = sp.bestMove;  // alone again: no lock needed
        return sp.best;
    }

    // Takes moves of `sp` until none are left, one reaches beta or the search must stop.
    void searchShared(SplitPoint<Words>& sp)
    {
        for (;;) {
            const int i = sp.next.fetch_add(1, std::memory_order_relaxed);
            if (i >= sp.order.size || aborted_ || sp.cut.load(std::memory_order_relaxed))
                return;
            int floor = 0;
            bool beaten = false;  // some move has a score: test against it first
            {
                const std::lock_guard lock(sp.mutex);
                floor = std::max(sp.alpha, sp.best);
                beaten = sp.best != -Infinity;
            }
            const int cell = sp.order.cells[i];
            const int v = valueAbove(played(sp.position, cell), floor, sp.beta, sp.empties - 1, beaten);
            if (aborted_)
                return;
            const std::lock_guard lock(sp.mutex);
            if (v > sp.best) {
                sp.best = v;
                sp.bestMove = cell;
                if (v >= sp.beta)
                    sp.cut.store(true, std::memory_order_relaxed);
            }
        }
    }

    // Joins another thread's split point (under `outer` when given) and searches moves there;
    // whether there was one to join.
    bool helpAt(const SplitPoint<Words>* outer)
    {
        SplitPoint<Words>* sp = s_.splitPoints.join(outer);
        if (!sp)
            return false;
        const SplitPoint<Words>* saved = current_;
        current_ = sp;
        aborted_ = false;
        searchShared(*sp);
        current_ = saved;
        aborted_ = s_.abort.load(std::memory_order_relaxed) || (saved && saved->cutHereOrAbove());
        SplitPoints<Words>::leave(*sp);
        return true;
    }

    // The cells c whose neighbour along direction d lies in `cells`.
    Cells neighbourIn(const Cells& cells, int d) const
    {
        const int back = (d + 4) % 8;
        return back < 4 ? g_.template step<true>(cells, back) : g_.template step<false>(cells, back);
    }

    // Stones of `stones` that nothing can turn any more: along each of the four lines through
    // such a stone, the line is full, or one of its two neighbours is the edge or a stone of
    // the same kind. Grown from the corners until nothing more qualifies.
    Cells stable(const Cells& stones, const Cells& filled) const
    {
        std::array<Cells, 4> settled{};  // per line: full, or ending at the edge on a side
        for (int a = 0; a < 4; ++a) {
            std::array<Cells, 2> fullTo{};
            for (int side = 0; side < 2; ++side) {
                const int d = a + 4 * side;
                const Cells atEdge = Without(g_.inPlay, g_.directions[d].canStep);
                Cells full = atEdge;
                for (int k = 1; k < g_.size; ++k)
                    full = atEdge | neighbourIn(full & filled, d);
                fullTo[side] = full;
            }
            settled[a] = (fullTo[0] & fullTo[1] & filled) | Without(g_.inPlay, g_.directions[a].canStep) |
                         Without(g_.inPlay, g_.directions[a + 4].canStep);
        }
        Cells found;
        for (;;) {
            Cells next = stones;
            for (int a = 0; a < 4; ++a)
                next &= settled[a] | neighbourIn(found, a) | neighbourIn(found, a + 4);
            if (next == found)
                return found;
            found = next;
        }
    }

    // The most the side to move can still score, when the opponent's stable stones make that
    // low enough to matter against `alpha`; otherwise Infinity.
    int stabilityCeiling(const Position& p, int alpha) const
    {
        const int cells = g_.size * g_.size;
        if (alpha < cells - 2 * p.opponent.count())
            return Infinity;
        if constexpr (EightByEight)
            return cells - 2 * std::popcount(eight_by_eight::StableStones(p.opponent.words[0], p.own.words[0] | p.opponent.words[0]));
        return cells - 2 * stable(p.opponent, p.own | p.opponent).count();
    }

    static constexpr int FirstKey = 1 << 30;
    static constexpr int PotentialWeight = 4;
    // With the strong ordering, from this many empty cells on the strong evaluation of the
    // position a move leaves joins its key, a disc of it counting a quarter of a reply left to the
    // opponent. On FFO #40-#44 (two threads) that searched 165 M positions against 270 M without;
    // a disc worth one reply 195 M, two replies 231 M; from 17 empty cells on 215 M.
    static constexpr int StrongOrderingMin = 14;
    static constexpr int EvaluationWeight = 4;

    // Sorts the moves, the table's move first, then by how few moves they leave the opponent
    // (corners counting twice) and how few empty cells lie beside the mover's stones, with moves
    // into regions of odd parity ahead. Nearly every search below the root is a null-window test,
    // and for those this ranks moves better than a short search of a rough value did, even far
    // from the end (on random endgames of 20 and 22 empty cells, 9 and 16 % fewer positions).
    // Then, with a `beta`, it looks up each move's position: a proof there that the move reaches
    // `beta` ends the node at once, and that score is returned; otherwise -Infinity. The table's
    // memory for every move is fetched first thing, so that the lookups here and in the moves' own
    // searches wait for it at most once.
    int orderMoves(const Position& p, const Cells& moves, int empties, int first, MoveList& order, int beta = Infinity)
    {
        const Cells odd = oddRegions(p.empty(g_));
        const bool movesUseTable = empties - 1 >= TableMin;
        for (Cells rest = moves; rest.any();) {
            const int cell = rest.takeFirst();
            const Position next = played(p, cell);
            if (movesUseTable)
                s_.table.prefetch(PositionHash(next));
            int key = 0;
            if (empties >= FastestFirstMin) {
                const Cells replies = movesOf(next);
                key = -16 * (replies.count() + (replies & corners_).count());
                if constexpr (EightByEight)
                    key -= PotentialWeight * std::popcount(eight_by_eight::EmptyNeighbours(next.opponent.words[0], next.own.words[0] | next.opponent.words[0]));
                if (s_.evaluator && empties >= StrongOrderingMin)
                    key -= s_.evaluator->evaluate(next, g_) * EvaluationWeight / strong::UnitsPerDisc;
            }
            if (odd.test(cell))
                key += 4;
            if (corners_.test(cell))
                key += 6;
            order.add(cell, cell == first ? FirstKey : key);
        }
        if (beta < Infinity) {
            for (int i = 0; i < order.size; ++i) {
                const Position next = played(p, order.cells[i]);
                if (const auto stored = s_.table.find(next, PositionHash(next)); stored && -stored->upper >= beta)
                    return -stored->upper;
            }
        }
        return -Infinity;
    }

    // Beyond every score, and small enough for the table's 16-bit bounds.
    static constexpr int Infinity = 1000;

    SolveShared<Words>& s_;
    const BitGeometry<Words>& g_;
    ObserverPoll* pump_;
    std::array<Cells, 4> quadrants_{};
    Cells corners_;
    std::int64_t nodes_ = 0;
    bool aborted_ = false;
    const SplitPoint<Words>* current_ = nullptr;  // the split point whose move this thread searches
};

REVERSI_LEVEL_END
}  // namespace reversi
