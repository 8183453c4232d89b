#include "engine/MoveAnalysis.h"

#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/Evaluate.h"
#include "engine/ExactSolver.h"
#include "engine/ObserverPoll.h"
#include "engine/Search.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"
#include "engine/TimedSearch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace reversi {

namespace {

// Thrown through the recursion of the values once the observer asks to stop.
struct AnalysisStopped {};

// The caller's observer as the searches of an analysis see it: it keeps them in touch and stops
// them, and shows neither their progress nor their trial positions (a search asked to draw its
// trials would take the slow full-width path).
class QuietObserver final : public SearchObserver {
public:
    explicit QuietObserver(SearchObserver& outer) : outer_(outer) {}

    void stillSearching() override { outer_.stillSearching(); }
    bool stopRequested() override { return outer_.stopRequested(); }

private:
    SearchObserver& outer_;
};

// A value in discs from the view of the side it is for, before it is held to the board: the
// classic search's wipe-out bonus goes far beyond any disc count, and the moves are still ordered
// by it as that search orders them.
struct Value {
    double discs = 0;
    bool exact = false;

    // Subtracted from +0, so that a value of 0 never turns into -0 (which prints as "-0.00").
    Value operator-() const { return {0.0 - discs, exact}; }
};

// The stop request that the threads judging one position's moves share: set once the caller's
// observer asks to stop, or once a thread fails.
class SharedStop {
public:
    void set() { stop_.store(true, std::memory_order_relaxed); }
    bool requested() const { return stop_.load(std::memory_order_relaxed); }

    // A helper thread's observer: it watches the shared request alone.
    class Watcher final : public SearchObserver {
    public:
        explicit Watcher(SharedStop& stop) : stop_(stop) {}
        bool stopRequested() override { return stop_.requested(); }

    private:
        SharedStop& stop_;
    };

    // The calling thread's observer: the caller's own, whose stop request it passes on.
    class Caller final : public SearchObserver {
    public:
        Caller(SharedStop& stop, SearchObserver& outer) : stop_(stop), outer_(outer) {}
        void stillSearching() override { outer_.stillSearching(); }
        bool stopRequested() override
        {
            if (outer_.stopRequested())
                stop_.set();
            return stop_.requested();
        }

    private:
        SharedStop& stop_;
        SearchObserver& outer_;
    };

private:
    std::atomic<bool> stop_ = false;
};

std::vector<Cell> LegalCells(const BoardModel& model, char colour)
{
    std::vector<Cell> cells;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                cells.push_back({x, y});
    return cells;
}

// A move's value together with the value it is ranked by.
struct RankedMove {
    MoveValue move;
    Value value;
};

double MoverView(int blackScore, char colour) { return colour == White ? -blackScore : blackScore; }

int Cells(const BoardModel& model) { return model.BoardSize * model.BoardSize; }

bool Solves(const BoardModel& model, char colour, const AnalysisLimits& limits)
{
    return limits.exactEmpties > 0 && EmptyCells(model) <= limits.exactEmpties && BitRulesApply(model, colour);
}

// The values of one position's moves, at the depths asked for, by the definitions of
// AnalyzeMoves.
class Analyst {
public:
    Analyst(const AnalysisLimits& limits, SearchObserver& observer) : limits_(limits), observer_(observer) {}

    // Every legal move of `colour` at `depth`, or by the solver when `solve`, ranked best first.
    MoveAnalysis analyze(const BoardModel& model, char colour, int depth, bool solve)
    {
        std::vector<RankedMove> ranked = rankShared(model, colour, depth, solve);
        MoveAnalysis analysis{{}, solve ? EmptyCells(model) : depth, solve};
        for (RankedMove& r : ranked)
            analysis.moves.push_back(withDepth(r.move, analysis.depth));
        return analysis;
    }

    // The move on (x, y), or the pass for (-1, -1), judged as analyze() judges the moves.
    MoveValue judgeMove(const BoardModel& model, char colour, int x, int y, int depth, bool solve)
    {
        const Value value = moveValue(model, colour, x, y, depth, solve);
        return withDepth(shown(x, y, value, model), solve ? EmptyCells(model) : depth);
    }

private:
    static MoveValue withDepth(MoveValue move, int depth)
    {
        move.depth = depth;
        return move;
    }

    static MoveValue shown(int x, int y, Value value, const BoardModel& model)
    {
        const double cells = Cells(model);
        return {x, y, std::clamp(value.discs, -cells, cells), value.exact, 0};
    }

    // The moves of `cells` (the pass alone when there are none) with their values, best first,
    // equal values in the order of `cells`.
    static std::vector<RankedMove> Ranked(const BoardModel& model, const std::vector<Cell>& cells,
                                          const std::vector<Value>& values)
    {
        std::vector<RankedMove> ranked;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Cell cell = cells.empty() ? Cell{-1, -1} : cells[i];
            ranked.push_back({shown(cell.x, cell.y, values[i], model), values[i]});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const RankedMove& a, const RankedMove& b) { return a.value.discs > b.value.discs; });
        return ranked;
    }

    std::vector<RankedMove> rank(const BoardModel& model, char colour, int depth, bool solve)
    {
        const std::vector<Cell> cells = LegalCells(model, colour);
        std::vector<Value> values;
        for (const Cell& cell : cells)
            values.push_back(moveValue(model, colour, cell.x, cell.y, depth, solve));
        if (cells.empty())
            values.push_back(moveValue(model, colour, -1, -1, depth, solve));
        return Ranked(model, cells, values);
    }

    // As rank(), with the moves shared out among the threads of the limits, each judging whole
    // moves on one thread of its own: many short searches would each pay for starting threads.
    // Only the calling thread calls the observer; its stop request stops every thread at once.
    std::vector<RankedMove> rankShared(const BoardModel& model, char colour, int depth, bool solve)
    {
        const std::vector<Cell> cells = LegalCells(model, colour);
        const int threads = static_cast<int>(std::min<std::size_t>(ThreadCount(limits_.threads), cells.size()));
        if (threads <= 1)
            return rank(model, colour, depth, solve);
        AnalysisLimits oneThread = limits_;
        oneThread.threads = 1;
        std::vector<Value> values(cells.size());
        std::atomic<std::size_t> next = 0;
        SharedStop stop;
        std::exception_ptr failure;
        // Guards the failure and the count of helpers still judging.
        std::mutex guard;
        const auto judgeShare = [&](SearchObserver& observer) {
            Analyst analyst(oneThread, observer);
            try {
                for (std::size_t i = next++; i < cells.size(); i = next++)
                    values[i] = analyst.moveValue(model, colour, cells[i].x, cells[i].y, depth, solve);
            } catch (const AnalysisStopped&) {
                // Another thread's stop request, or the caller's.
            } catch (...) {
                const std::lock_guard lock(guard);
                failure = std::current_exception();
                stop.set();
            }
        };
        int helping = threads - 1;
        std::condition_variable helped;
        {
            std::vector<std::jthread> helpers;
            for (int i = 1; i < threads; ++i)
                helpers.emplace_back([&] {
                    SharedStop::Watcher watcher(stop);
                    judgeShare(watcher);
                    const std::lock_guard lock(guard);
                    --helping;
                    helped.notify_one();
                });
            SharedStop::Caller caller(stop, observer_);
            judgeShare(caller);
            // Keeps the caller's observer in touch until the helpers are done.
            std::unique_lock lock(guard);
            while (!helped.wait_for(lock, ObserverPoll::Interval, [&] { return helping == 0; })) {
                lock.unlock();
                caller.stillSearching();
                caller.stopRequested();
                lock.lock();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
        if (stop.requested())
            throw AnalysisStopped{};
        return Ranked(model, cells, values);
    }

    // A move's value: the negated value of the position after it for the opponent, one ply
    // shallower. A pass is no ply: it is worth the opponent's best move at the same depth.
    Value moveValue(const BoardModel& model, char colour, int x, int y, int depth, bool solve)
    {
        if (x < 0) {
            if (!HasLegalMove(model, colour) && !HasLegalMove(model, Opponent(colour)))
                return finalResult(model, colour);
            return -rank(model, Opponent(colour), depth, solve).front().value;
        }
        BoardModel after = model;
        PlaceStone(after, colour, x, y);
        return -positionValue(after, Opponent(colour), depth - 1, solve);
    }

    Value positionValue(const BoardModel& model, char colour, int depth, bool solve)
    {
        if (!HasLegalMove(model, colour)) {
            if (!HasLegalMove(model, Opponent(colour)))
                return finalResult(model, colour);
            return -positionValue(model, Opponent(colour), depth, solve);
        }
        if (BitRulesApply(model, colour)) {
            if (solve)
                return solved(model, colour);
            if (limits_.strength == Strength::Strong)
                return strong(model, colour, depth);
        }
        return classic(model, colour, depth);
    }

    static Value finalResult(const BoardModel& model, char colour)
    {
        const StoneCount count = FinalCount(model);
        return {MoverView(count.black - count.white, colour), true};
    }

    Value solved(const BoardModel& model, char colour)
    {
        const ExactResult result =
            SolveExactly(model, colour, observer_,
                         SolveOptions{false, limits_.threads, limits_.strength == Strength::Strong});
        checkStop();
        return {static_cast<double>(result.score), true};
    }

    Value strong(const BoardModel& model, char colour, int depth)
    {
        const StrongAnswer answer = SearchStrongly(model, colour, observer_, StrongOptions{std::max(depth, 0)});
        checkStop();
        return {static_cast<double>(answer.score) / strong::UnitsPerDisc, false};
    }

    // The classic search's score where it counts a move, else the value of the best move.
    Value classic(const BoardModel& model, char colour, int depth)
    {
        if (depth < 0)
            return {MoverView(Evaluate(model), colour) / StoneWorth, false};
        BoardModel scratch = model;
        const SearchResult result =
            Search(scratch, observer_, colour, SearchLimits{depth, 0, limits_.threads, Strength::Classic});
        checkStop();
        if (result.x >= 0)
            return {MoverView(result.score, colour) / StoneWorth, false};
        return rank(model, colour, depth, false).front().value;
    }

    void checkStop()
    {
        if (observer_.stopRequested())
            throw AnalysisStopped{};
    }

    const AnalysisLimits& limits_;
    SearchObserver& observer_;
};

// The deepest depth worth deepening to: beyond the empty cells every line has reached the end.
int LastUsefulDepth(const BoardModel& model) { return std::min(MaxSearchDepth, std::max(1, EmptyCells(model))); }

}  // namespace

const MoveValue* MoveAnalysis::find(int x, int y) const
{
    const auto found = std::find_if(moves.begin(), moves.end(), [&](const MoveValue& m) {
        return m.x == x && m.y == y;
    });
    return found == moves.end() ? nullptr : &*found;
}

MoveAnalysis AnalyzeMoves(const BoardModel& model, char colour, const AnalysisLimits& limits, SearchObserver& observer)
{
    if (limits.seconds > 0)
        return DeepenMoveAnalysis(model, colour, limits, observer, [](const MoveAnalysis&) {});
    QuietObserver quiet(observer);
    try {
        return Analyst(limits, quiet).analyze(model, colour, limits.depth, Solves(model, colour, limits));
    } catch (const AnalysisStopped&) {
        return {};
    }
}

MoveAnalysis DeepenMoveAnalysis(const BoardModel& model, char colour, const AnalysisLimits& limits,
                                SearchObserver& observer, const AnalysisReport& report)
{
    QuietObserver quiet(observer);
    const bool byTime = limits.seconds > 0;
    TimedObserver timed(quiet, limits.seconds);
    Analyst analyst(limits, byTime ? static_cast<SearchObserver&>(timed) : quiet);
    const bool solve = Solves(model, colour, limits);
    // A position to be solved shows its first depth while the solver works.
    const int searchedDepth = byTime ? LastUsefulDepth(model) : limits.depth;
    const int lastDepth = solve ? std::min(searchedDepth, 1) : searchedDepth;
    MoveAnalysis analysis;
    try {
        for (int depth = std::min(lastDepth, 1); depth <= lastDepth; ++depth) {
            if (byTime)
                timed.beginDepth(depth);
            analysis = analyst.analyze(model, colour, depth, false);
            report(analysis);
            if (byTime && timed.timeUp())
                return analysis;
        }
        if (solve) {
            if (byTime)
                timed.beginDepth(lastDepth + 1);
            analysis = analyst.analyze(model, colour, 0, true);
            report(analysis);
        }
    } catch (const AnalysisStopped&) {
        // The deepest analysis completed stands.
    }
    return analysis;
}

MoveValue ValuePosition(const BoardModel& model, char colour, const AnalysisLimits& limits, SearchObserver& observer)
{
    const MoveAnalysis analysis = AnalyzeMoves(model, colour, limits, observer);
    if (analysis.empty())
        return {};
    MoveValue value = analysis.best();
    value.discs = BlackView(value.discs, colour);
    return value;
}

double BlackView(double discs, char mover) { return mover == White ? 0.0 - discs : discs; }

AnalysisLimits LimitsOf(const ComputerSettings& settings)
{
    return {settings.depth, settings.secondsPerMove, settings.threads, settings.strength, settings.exactEmpties};
}

std::optional<MoveReview> ReviewMove(const Game& game, std::size_t index, const AnalysisLimits& limits,
                                     SearchObserver& observer)
{
    const Move& move = game.moves().at(index);
    const BoardModel& position = game.positionAfter(static_cast<int>(index));
    const MoveAnalysis analysis = AnalyzeMoves(position, move.colour, limits, observer);
    if (analysis.empty() || observer.stopRequested())
        return std::nullopt;
    MoveReview review{static_cast<int>(index) + 1, move.colour, analysis.best(), {}, analysis.depth, analysis.solved};
    if (const MoveValue* played = analysis.find(move.x, move.y)) {
        review.played = *played;
        return review;
    }
    // A pass of a side that could move, or a partner's move the rules do not know.
    QuietObserver quiet(observer);
    try {
        review.played =
            Analyst(limits, quiet).judgeMove(position, move.colour, move.x, move.y, analysis.depth, analysis.solved);
    } catch (const AnalysisStopped&) {
        return std::nullopt;
    }
    return review;
}

std::vector<MoveReview> ReviewGame(const Game& game, const AnalysisLimits& limits, SearchObserver& observer,
                                   const std::function<void(const MoveReview&)>& report)
{
    std::vector<MoveReview> reviews;
    for (std::size_t i = 0; i < game.moves().size(); ++i) {
        const std::optional<MoveReview> review = ReviewMove(game, i, limits, observer);
        if (!review)
            break;
        reviews.push_back(*review);
        if (report)
            report(*review);
    }
    return reviews;
}

}  // namespace reversi
