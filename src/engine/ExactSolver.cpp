#include "engine/ExactSolver.h"

#include "engine/BitEngine.h"
#include "engine/EndgameSearch.h"
#include "engine/LevelNamespace.h"
#include "engine/ObserverPoll.h"
#include "engine/Progress.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

// The calling thread searches the root; the other threads help it below. A node far enough from
// the end searches its eldest move first and then offers the younger ones, which any idle thread
// may take (young brothers wait), all over one shared table. Every move's score is still proved
// exactly, so the answer is the one a single thread finds, whatever the timing.
//
// This file is compiled once for each instruction level (LevelNamespace.h).

namespace reversi {
REVERSI_LEVEL_BEGIN

namespace {

// Below this many empty cells a solve takes milliseconds, less than starting threads is worth.
constexpr int ParallelMin = 14;

int ThreadCount(const SolveOptions& options, int empties)
{
    if (empties < ParallelMin)
        return 1;
    if (options.threads > 0)
        return options.threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Table entries worth having: enough for the positions a solve of this size keeps meeting, but
// no more than about fit the processor's last cache (2^18 entries of 32 bytes on 8 x 8). A larger
// table waits on memory at nearly every look-up, which on the published 8 x 8 endgames of 20-22
// empty cells cost more time than the positions it kept saved.
std::size_t TableEntriesFor(int empties) { return std::size_t{1} << std::clamp(empties - 2, 1, 18); }

template <int Words>
class Solve {
    using Position = BitPosition<Words>;

public:
    Solve(const BoardModel& model, SearchObserver& observer, const SolveOptions& options)
        : observer_(observer), options_(options), geometry_(model.BoardSize)
    {
    }

    const BitGeometry<Words>& geometry() const { return geometry_; }

    // The side to move's answer: a root search when it has moves; when it must pass, the
    // opponent's score negated and no move; when neither can move, the final score.
    ExactResult run(const Position& root)
    {
        if (root.legalMoves(geometry_).any())
            return searched(root);
        const Position swapped{root.opponent, root.own};
        if (!swapped.legalMoves(geometry_).any()) {
            const int score = EndgameSearch<Words>::FinalScore(root, root.empty(geometry_).count());
            return {options_.winLossDraw ? (score > 0) - (score < 0) : score, -1, -1, 1, false};
        }
        ExactResult result = searched(swapped);
        result.score = -result.score;
        result.x = result.y = -1;
        return result;
    }

private:
    // The 8 x 8 board takes the search written for it.
    ExactResult searched(const Position& root)
    {
        if constexpr (Words == 1)
            if (geometry_.size == 8)
                return searchedBy<EndgameSearch<1, true>>(root);
        return searchedBy<EndgameSearch<Words>>(root);
    }

    template <typename Search>
    ExactResult searchedBy(const Position& root)
    {
        const int empties = root.empty(geometry_).count();
        SolverTable<Words> table(TableEntriesFor(empties), ExactSolverTableBytes);
        const int threads = ThreadCount(options_, empties);
        std::optional<strong::Evaluator> evaluator;
        if (options_.strongOrdering)
            evaluator.emplace(strong::BuiltInWeights(), geometry_.size);
        SolveShared<Words> shared(geometry_, table, threads > 1, evaluator ? &*evaluator : nullptr);

        std::vector<std::int64_t> helperNodes(threads - 1);
        std::vector<std::jthread> helpers;
        for (int i = 0; i + 1 < threads; ++i)
            helpers.emplace_back([&, i] {
                Search search(shared, nullptr);
                search.helpUntilDone();
                helperNodes[i] = search.nodes();
            });

        ObserverPoll pump(observer_);
        Search search(shared, &pump);
        const auto progress = [&](int done, int total) { observer_.showProgress(ProgressPercent(done, total)); };
        const RootAnswer found = search.solveRoot(root, options_.winLossDraw, progress);
        shared.abort.store(true, std::memory_order_relaxed);  // the helpers' cue to end
        helpers.clear();                                      // joins

        ExactResult result;
        result.nodes = search.nodes();
        for (const std::int64_t n : helperNodes)
            result.nodes += n;
        result.stopped = search.aborted();
        if (!result.stopped) {
            result.score = found.score;
            result.x = found.cell / geometry_.size;
            result.y = found.cell % geometry_.size;
        }
        return result;
    }

    SearchObserver& observer_;
    const SolveOptions& options_;
    BitGeometry<Words> geometry_;
};

}  // namespace

ExactResult SolveOnBits(const BoardModel& model, char colour, SearchObserver& observer, const SolveOptions& options)
{
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        Solve<Words> solve(model, observer, options);
        return solve.run(BitPosition<Words>::FromModel(model, colour, solve.geometry()));
    });
}

REVERSI_LEVEL_END
}  // namespace reversi
