#include "engine/MoveAnalysis.h"

#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/Evaluate.h"
#include "engine/ExactSolver.h"
#include "engine/Search.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"
#include "engine/TimedSearch.h"

#include <algorithm>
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
        std::vector<RankedMove> ranked = rank(model, colour, depth, solve);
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

    std::vector<RankedMove> rank(const BoardModel& model, char colour, int depth, bool solve)
    {
        std::vector<RankedMove> ranked;
        for (int x = 0; x < model.BoardSize; ++x)
            for (int y = 0; y < model.BoardSize; ++y)
                if (CanPlace(model, colour, x, y)) {
                    const Value value = moveValue(model, colour, x, y, depth, solve);
                    ranked.push_back({shown(x, y, value, model), value});
                }
        if (ranked.empty()) {
            const Value value = moveValue(model, colour, -1, -1, depth, solve);
            ranked.push_back({shown(-1, -1, value, model), value});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const RankedMove& a, const RankedMove& b) { return a.value.discs > b.value.discs; });
        return ranked;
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

std::vector<MoveReview> ReviewGame(const Game& game, const AnalysisLimits& limits, SearchObserver& observer,
                                   const std::function<void(const MoveReview&)>& report)
{
    std::vector<MoveReview> reviews;
    for (std::size_t i = 0; i < game.moves().size(); ++i) {
        const Move& move = game.moves()[i];
        const BoardModel& position = game.positionAfter(static_cast<int>(i));
        const MoveAnalysis analysis = AnalyzeMoves(position, move.colour, limits, observer);
        if (analysis.empty() || observer.stopRequested())
            break;
        MoveReview review{static_cast<int>(i) + 1, move.colour, analysis.best(), {}, analysis.depth, analysis.solved};
        if (const MoveValue* played = analysis.find(move.x, move.y)) {
            review.played = *played;
        } else {
            // A pass of a side that could move, or a partner's move the rules do not know.
            QuietObserver quiet(observer);
            try {
                review.played = Analyst(limits, quiet).judgeMove(position, move.colour, move.x, move.y,
                                                                 analysis.depth, analysis.solved);
            } catch (const AnalysisStopped&) {
                break;
            }
        }
        reviews.push_back(review);
        if (report)
            report(review);
    }
    return reviews;
}

}  // namespace reversi
