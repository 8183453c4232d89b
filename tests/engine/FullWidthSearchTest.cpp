/*
 * Runs the full-width search on small boards and checks what it reports to its observer and how it
 * leaves the caller's board. Search connects a RecordingObserver to a new engine for the first two
 * tests; the third builds two engines itself, to compare a quiet run with a traced one.
 */
#include "board/BoardText.h"
#include "engine/FullWidthSearch.h"
#include "support/RecordingObserver.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::Outcome;
using testing::RecordingObserver;
using testing::StartPosition;

// The model comes by reference, so a trial move that was not taken back would show in the caller's
// board.
Outcome Search(BoardModel& model, int depth, char colour, RecordingObserver& observer)
{
    FullWidthSearch search(model, observer);
    return testing::Searched(search, depth, colour);
}

TEST(FullWidthSearchTest, ColourWithoutMovesScansEveryCellAndLeavesTheBoard)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const Board before = model.board;
    RecordingObserver observer;
    observer.depth = 2;
    EXPECT_EQ(Search(model, 2, White, observer), (Outcome{NoMoveForWhite, -1, -1}));
    EXPECT_EQ(model.board, before);
    // Occupied cells report progress too: 16 statuses for 16 cells, though only six are empty.
    ASSERT_EQ(observer.statuses.size(), 16u);
    EXPECT_EQ(observer.statuses.back(), testing::ProgressStatus(100));
}

TEST(FullWidthSearchTest, ProgressCountsEveryRootCellWithHalvesRoundedUp)
{
    BoardModel model = StartPosition(4);
    RecordingObserver observer;
    observer.depth = 3;
    Search(model, 3, Black, observer);
    std::vector<std::string> expected;
    // Cell k of 16 gives 100 * k / 16: 6.25 becomes 6, while the halves 12.5 and 37.5 become 13
    // and 38.
    for (const int percent : {6, 13, 19, 25, 31, 38, 44, 50, 56, 63, 69, 75, 81, 88, 94, 100})
        expected.push_back(testing::ProgressStatus(percent));
    EXPECT_EQ(observer.statuses, expected);

    model = StartPosition(6);
    // Otherwise front() would still be the 6 of the smaller board; one cell of 36 is 2.78 percent,
    // hence 3.
    observer.statuses.clear();
    Search(model, 3, Black, observer);
    EXPECT_EQ(observer.statuses.front(), testing::ProgressStatus(3));
}

TEST(FullWidthSearchTest, TraceDrawsEveryTrialWithoutChangingTheResult)
{
    BoardModel model = StartPosition(6);
    const Board before = model.board;
    RecordingObserver quiet;
    RecordingObserver traced;
    traced.trace = true;
    FullWidthSearch plain(model, quiet);
    FullWidthSearch drawn(model, traced);
    EXPECT_EQ(testing::Searched(plain, 3, White), testing::Searched(drawn, 3, White));
    EXPECT_EQ(model.board, before);
    EXPECT_EQ(quiet.trials, 0);
    // Each trial move reaches the tracing observer twice.
    EXPECT_EQ(traced.trials, 2 * drawn.trialMoves());
}

}  // namespace
}  // namespace reversi
