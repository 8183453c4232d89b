#include "engine/ExactSolver.h"

#include "engine/EndgameSearch.h"
#include "engine/EventPump.h"
#include "engine/Progress.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The solve runs the same root search on every thread over one shared table. The threads part
// ways because each leaves for later the positions another one is searching, and what one proves
// the others find in the table. The first to finish the root has the answer; every thread's
// answer is the same, since each move's score is exact and ties go to the earliest in scan order.

namespace reversi {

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

// The first answer any thread finds.
class FirstAnswer {
public:
    void offer(const RootAnswer& answer)
    {
        const std::lock_guard lock(mutex_);
        if (!answer_)
            answer_ = answer;
    }
    std::optional<RootAnswer> get()
    {
        const std::lock_guard lock(mutex_);
        return answer_;
    }

private:
    std::mutex mutex_;
    std::optional<RootAnswer> answer_;
};

template <int Words>
class Solve {
    using Position = BitPosition<Words>;

public:
    Solve(const BoardModel& model, SearchHost& host, const SolveOptions& options)
        : host_(host), options_(options), geometry_(model.BoardSize)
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
        SolveShared<Words> shared(geometry_, table, threads > 1);

        FirstAnswer answer;
        std::vector<std::int64_t> helperNodes(threads - 1);
        std::vector<std::jthread> helpers;
        for (int i = 0; i + 1 < threads; ++i)
            helpers.emplace_back([&, i] {
                Search search(shared, nullptr);
                finish(search, search.solveRoot(root, options_.winLossDraw, [](int, int) {}), shared, answer);
                helperNodes[i] = search.nodes();
            });

        EventPump pump(host_);
        Search search(shared, &pump);
        int shown = -1;
        const auto progress = [&](int done, int total) {
            shown = ProgressPercent(done, total);
            host_.showProgress(shown);
        };
        finish(search, search.solveRoot(root, options_.winLossDraw, progress), shared, answer);
        helpers.clear();  // joins
        const std::optional<RootAnswer> found = answer.get();
        if (found && shown != 100)
            host_.showProgress(100);  // a helper got through the root first

        ExactResult result;
        result.nodes = search.nodes();
        for (const std::int64_t n : helperNodes)
            result.nodes += n;
        result.stopped = !found;
        if (found) {
            result.score = found->score;
            result.x = found->cell / geometry_.size;
            result.y = found->cell % geometry_.size;
        }
        return result;
    }

    // A thread that got through the root offers its answer and ends the others' searches.
    template <typename Search>
    static void finish(const Search& search, const RootAnswer& found, SolveShared<Words>& shared,
                       FirstAnswer& answer)
    {
        if (search.aborted())
            return;
        answer.offer(found);
        shared.abort.store(true, std::memory_order_relaxed);
    }

    SearchHost& host_;
    const SolveOptions& options_;
    BitGeometry<Words> geometry_;
};

}  // namespace

ExactResult SolveExactly(const BoardModel& model, char colour, SearchHost& host, const SolveOptions& options)
{
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        Solve<Words> solve(model, host, options);
        return solve.run(BitPosition<Words>::FromModel(model, colour, solve.geometry()));
    });
}

}  // namespace reversi
