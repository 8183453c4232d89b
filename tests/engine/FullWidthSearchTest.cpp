#include "board/BoardText.h"
#include "engine/FullWidthSearch.h"
#include "support/FakeHosts.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::Outcome;
using testing::RecordingHost;
using testing::StartPosition;

Outcome Search(BoardModel& model, int depth, char colour, RecordingHost& host)
{
    FullWidthSearch search(model, host);
    return testing::Searched(search, depth, colour);
}

TEST(FullWidthSearchTest, ColourWithoutMovesScansEveryCellAndLeavesTheBoard)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const Board before = model.board;
    RecordingHost host;
    host.depth = 2;
    EXPECT_EQ(Search(model, 2, White, host), (Outcome{NoMoveForWhite, -1, -1}));
    EXPECT_EQ(model.board, before);
    ASSERT_EQ(host.statuses.size(), 16u);
    EXPECT_EQ(host.statuses.back(), testing::ProgressStatus(100));
}

TEST(FullWidthSearchTest, ProgressCountsEveryRootCellWithHalvesRoundedUp)
{
    BoardModel model = StartPosition(4);
    RecordingHost host;
    host.depth = 3;
    Search(model, 3, Black, host);
    std::vector<std::string> expected;
    for (const int percent : {6, 13, 19, 25, 31, 38, 44, 50, 56, 63, 69, 75, 81, 88, 94, 100})
        expected.push_back(testing::ProgressStatus(percent));
    EXPECT_EQ(host.statuses, expected);

    model = StartPosition(6);
    host.statuses.clear();
    Search(model, 3, Black, host);
    EXPECT_EQ(host.statuses.front(), testing::ProgressStatus(3));
}

TEST(FullWidthSearchTest, TraceDrawsEveryTrialWithoutChangingTheResult)
{
    BoardModel model = StartPosition(6);
    const Board before = model.board;
    RecordingHost quiet;
    RecordingHost traced;
    traced.trace = true;
    FullWidthSearch plain(model, quiet);
    FullWidthSearch drawn(model, traced);
    EXPECT_EQ(testing::Searched(plain, 3, White), testing::Searched(drawn, 3, White));
    EXPECT_EQ(model.board, before);
    EXPECT_EQ(quiet.draws, 0);
    EXPECT_EQ(traced.draws, 2 * drawn.trialMoves());
}

}  // namespace
}  // namespace reversi
