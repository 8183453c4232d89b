#include "board/BoardText.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "engine/TrialCounter.h"
#include "support/RecordingObserver.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The search by time, and a stop request while several threads search.
namespace reversi {
namespace {

using testing::Outcome;
using testing::Percentages;
using testing::RandomGame;
using testing::RecordingObserver;
using testing::StartPosition;

Outcome OutcomeOf(const SearchResult& result) { return {result.score, result.x, result.y}; }

// The full-width search's answer at `depth`.
Outcome Reference(BoardModel model, int depth, char colour)
{
    SearchObserver observer;
    FullWidthSearch search(model, observer);
    return testing::Searched(search, depth, colour);
}

struct TimedCase {
    const char* name;
    BoardModel model;
    char colour;
    double seconds;
    bool small;  // a search the full-width search finishes at once, to compare with
};

std::vector<TimedCase> TimedCases()
{
    return {
        {"8x8 start", StartPosition(8), Black, 0.05, false},
        {"8x8 middle game", RandomGame(8, 17, 20), White, 0.05, false},
        {"20x20 middle game", RandomGame(20, 5, 60), Black, 0.05, false},
        // Too little time for anything: depth 1 is completed all the same.
        {"20x20 no time", RandomGame(20, 6, 60), White, 1e-9, true},
        // Four empty cells: deeper than 3 would search the same tree again.
        {"6x6 near the end", RandomGame(6, 3, 28), Black, 30, true},
        // The full-width search answers for a board with a letter the bit boards do not hold.
        {"6x6 with a foreign letter", ParseBoardText("....../....../..BW.Q/..WB../....../......", 6),
         Black, 0.05, true},
    };
}

TEST(SearchByTimeTest, AnswersAsTheFixedDepthSearchAtTheDepthItReports)
{
    for (const TimedCase& c : TimedCases()) {
        for (const int threads : {1, 0, 3}) {
            BoardModel model = c.model;
            RecordingObserver observer;
            observer.depth = -1;
            const SearchResult timed = Search(model, observer, c.colour, SearchLimits{0, c.seconds, threads});
            ASSERT_GE(timed.depth, 1) << c.name;
            EXPECT_EQ(model.board, c.model.board) << c.name;

            SearchObserver quiet;
            const SearchResult fixed = Search(model, quiet, c.colour, SearchLimits{timed.depth, 0, 1});
            EXPECT_EQ(OutcomeOf(timed), OutcomeOf(fixed)) << c.name << " depth " << timed.depth;
            if (c.small) {
                EXPECT_EQ(OutcomeOf(timed), Reference(c.model, timed.depth, c.colour)) << c.name;
            }

            // Each depth is announced as it begins; the last may have been cut short.
            ASSERT_FALSE(observer.searchDepths.empty()) << c.name;
            for (std::size_t i = 0; i < observer.searchDepths.size(); ++i)
                EXPECT_EQ(observer.searchDepths[i], static_cast<int>(i) + 1) << c.name;
            EXPECT_GE(observer.searchDepths.back(), timed.depth) << c.name;
            EXPECT_LE(observer.searchDepths.back(), timed.depth + 1) << c.name;

            const std::vector<int> percents = Percentages(observer.statuses);
            ASSERT_FALSE(percents.empty()) << c.name;
            EXPECT_TRUE(std::ranges::is_sorted(percents)) << c.name;
            EXPECT_EQ(percents.back(), 100) << c.name;
        }
    }
}

TEST(SearchByTimeTest, StopsDeepeningWhereTheTreeStopsGrowingAndAtTheFirstDepthWithoutTime)
{
    SearchObserver observer;
    BoardModel nearEnd = RandomGame(6, 3, 28);
    EXPECT_EQ(Search(nearEnd, observer, Black, SearchLimits{0, 30, 0}).depth, 3);
    BoardModel large = RandomGame(20, 6, 60);
    EXPECT_EQ(Search(large, observer, White, SearchLimits{0, 1e-9, 0}).depth, 1);
}

TEST(ParallelSearchTest, EveryThreadCountGivesTheOneThreadResultAndCount)
{
    // Cheap enough to run many times, and under ThreadSanitizer; the differential test ties the
    // one-thread results to the full-width search.
    constexpr int Repeats = 2;
    for (int size = MinBoardSize; size <= MaxBoardSize; size += 2) {
        const int depth = size <= 8 ? 5 : 3;
        for (const int plies : {4, size * size / 2, size * size - 10}) {
            const BoardModel position = RandomGame(size, static_cast<std::uint32_t>(size * 100 + plies), plies);
            for (const char colour : {Black, White}) {
                SearchObserver observer;
                AlphaBetaSearch single(position, observer, 1);
                const Outcome expected = testing::Searched(single, depth, colour);
                const std::int64_t trialMoves = CountTrialMoves(position, depth - 1, colour, 1);
                const std::string where = FormatBoardText(position) + " " + colour;
                for (int repeat = 0; repeat < Repeats; ++repeat) {
                    for (const int threads : {2, 3}) {
                        AlphaBetaSearch parallel(position, observer, threads);
                        EXPECT_EQ(testing::Searched(parallel, depth, colour), expected) << where;
                        EXPECT_EQ(CountTrialMoves(position, depth - 1, colour, threads), trialMoves) << where;
                    }
                }
            }
        }
    }
}

TEST(ParallelSearchTest, StopRequestEndsEveryThreadAtOnce)
{
    // Searches that would run for ages: only a stop request can end them.
    for (const double seconds : {0.0, 1000.0}) {
        BoardModel model = StartPosition(20);
        RecordingObserver observer;
        observer.depth = -1;
        int runs = 0;
        observer.onStillSearching = [&] { observer.stop = ++runs == 3; };
        AlphaBetaSearch search(model, observer, 4);
        search.Search(White, 20, seconds);
        EXPECT_TRUE(search.stopped());
        EXPECT_EQ(runs, 3);
    }
}

}  // namespace
}  // namespace reversi
