#include "board/BoardText.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/Search.h"
#include "engine/TrialCounter.h"
#include "support/RecordingObserver.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::Outcome;
using testing::Percentages;
using testing::RecordingObserver;
using testing::StartPosition;

Outcome FastSearch(const BoardModel& model, int depth, char colour, RecordingObserver& observer)
{
    AlphaBetaSearch search(model, observer);
    return testing::Searched(search, depth, colour);
}

Outcome FastSearch(const BoardModel& model, int depth, char colour)
{
    RecordingObserver observer;
    observer.depth = depth;
    return FastSearch(model, depth, colour, observer);
}

Outcome ReferenceSearch(BoardModel model, int depth, char colour, RecordingObserver& observer)
{
    FullWidthSearch search(model, observer);
    return testing::Searched(search, depth, colour);
}

Outcome EntrySearch(BoardModel& model, int depth, char colour, RecordingObserver& observer)
{
    Outcome outcome;
    outcome.score = SearchMove(model, observer, depth, colour, outcome.x, outcome.y);
    return outcome;
}

TEST(AlphaBetaSearchTest, OneIterationShowsTheFullWidthSearchsCaptions)
{
    // At depth 0 there is a single iteration, and a depth box showing another depth shows nothing.
    const struct {
        BoardModel model;
        int searchDepth;
        int depthBox;
        char colour;
    } cases[] = {
        {StartPosition(4), 0, 0, Black},
        {StartPosition(6), 0, 0, White},
        {ParseBoardText("BBBB/BBBB/BB../....", 4), 0, 0, White},  // no legal move: still every cell
        {StartPosition(6), 3, 5, Black},
    };
    for (const auto& c : cases) {
        RecordingObserver reference;
        RecordingObserver fast;
        reference.depth = fast.depth = c.depthBox;
        const Outcome expected = ReferenceSearch(c.model, c.searchDepth, c.colour, reference);
        EXPECT_EQ(FastSearch(c.model, c.searchDepth, c.colour, fast), expected);
        EXPECT_EQ(fast.statuses, reference.statuses) << FormatBoardText(c.model);
    }
}

TEST(AlphaBetaSearchTest, ProgressRisesOverEveryIterationFromTheFirstCellToTheEnd)
{
    const struct {
        BoardModel model;
        int depth;
        char colour;
    } cases[] = {
        {StartPosition(4), 3, Black},
        {StartPosition(8), 6, White},
        {ParseBoardText("BBBB/BBBB/BB../....", 4), 2, White},  // no legal move
        {StartPosition(20), 3, Black},
    };
    for (const auto& c : cases) {
        RecordingObserver observer;
        observer.depth = c.depth;
        FastSearch(c.model, c.depth, c.colour, observer);
        const std::vector<int> percents = Percentages(observer.statuses);
        // 0% at the first root cell, before any deeper search has begun; then only rises, the
        // share of the time expected, and 100% at the end.
        ASSERT_FALSE(percents.empty()) << FormatBoardText(c.model);
        EXPECT_EQ(percents.front(), 0);
        EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal<>()), percents.end())
            << FormatBoardText(c.model);
        EXPECT_EQ(percents.back(), 100);
    }
}

TEST(AlphaBetaSearchTest, DeepSearchLetsEventsRunAndStopsWhenAsked)
{
    // A search that would run for ages: only the event pump inside the tree can end it.
    BoardModel model = StartPosition(20);
    const Board before = model.board;
    RecordingObserver observer;
    observer.depth = -1;
    observer.onStillSearching = [&] { observer.stop = true; };
    AlphaBetaSearch search(model, observer);
    int x = 0, y = 0;
    search.SearchMove(20, White, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(observer.stillSearchingCalls, 1);
    EXPECT_EQ(model.board, before);
}

TEST(AlphaBetaSearchTest, SearchMoveKeepsTheFullWidthSearchWhereTheBitBoardsDoNotApply)
{
    BoardModel unstepped;
    unstepped.ResetBoard(6);  // no step vectors: nothing is legal to the rules
    BoardModel miscounted = StartPosition(4);
    miscounted.CellCount = 4;  // the whole-board bonus then goes to any four stones of one colour
    const struct {
        BoardModel* model;
        int depth;
    } cases[] = {{&unstepped, 3}, {&miscounted, 0}};
    for (const auto& c : cases) {
        RecordingObserver observer;
        RecordingObserver referenceObserver;
        const Outcome expected = ReferenceSearch(*c.model, c.depth, Black, referenceObserver);
        EXPECT_EQ(EntrySearch(*c.model, c.depth, Black, observer), expected) << FormatBoardText(*c.model);
    }

    // A letter other than the two colours: the bit boards hold it themselves.
    BoardModel foreign = ParseBoardText("....../....../..BW.Q/..WB../....../......", 6);
    RecordingObserver referenceObserver;
    EXPECT_EQ(FastSearch(foreign, 3, Black), ReferenceSearch(foreign, 3, Black, referenceObserver));

    BoardModel traced = StartPosition(6);
    RecordingObserver observer;
    observer.trace = true;
    EXPECT_EQ(EntrySearch(traced, 2, White, observer), FastSearch(traced, 2, White));
    EXPECT_EQ(observer.trials, 2 * CountTrialMoves(traced, 2, White));
}

}  // namespace
}  // namespace reversi
