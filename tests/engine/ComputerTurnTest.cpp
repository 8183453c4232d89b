#include "board/BoardText.h"
#include "board/Rules.h"
#include "board/Texts.h"
#include "engine/ComputerTurn.h"
#include "support/FakeHosts.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <string>

namespace reversi {
namespace {

using testing::RecordingHost;
using testing::StartPosition;

const std::string BlackText(texts::BlackSide);
const std::string WhiteText(texts::WhiteSide);

TEST(ComputerTurnTest, PlaysTheOpeningShowsItsScoreAndHandsOver)
{
    BoardModel model = StartPosition(6);
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(model, host, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(FormatBoardText(model), "....../....../..BW../.BBB../....../......");
    EXPECT_EQ(host.evaluations, std::vector<std::string>{std::string(texts::EvaluationPrefix) + "8"});
    EXPECT_EQ(host.side, WhiteText);
    EXPECT_EQ(host.statuses.back(), WhiteText + std::string(texts::ToMove));
    EXPECT_EQ(host.pauses, (std::vector<int>{100, 100, 100, 100}));
    EXPECT_EQ(host.draws, 4);
}

TEST(ComputerTurnTest, PassesWhenItsSideHasNoMove)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const Board before = model.board;
    RecordingHost host;
    host.side = WhiteText;
    int x = 0, y = 0;
    ComputerMove(model, host, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(model.board, before);
    EXPECT_TRUE(host.evaluations.empty());
    EXPECT_EQ(host.draws, 0);
    EXPECT_EQ(host.side, BlackText);
    EXPECT_EQ(host.statuses.back(), BlackText + std::string(texts::ToMove));
}

TEST(ComputerTurnTest, DecidedBoardOnEntryOnlyShowsTheResult)
{
    BoardModel model = ParseBoardText("WWWW/WWWW/WWWW/BBBB", 4);
    RecordingHost host;
    host.side = "typed";
    int x = 0, y = 0;
    ComputerMove(model, host, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(host.side, "typed");
    EXPECT_EQ(host.statuses, std::vector<std::string>{std::string(texts::WhiteWins)});
    EXPECT_EQ(host.draws, 0);
}

TEST(ComputerTurnTest, MoveThatFillsTheBoardShowsTheResultAndStillHandsOver)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BBBB/BBW.", 4);
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(model, host, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(BoardResult(model), Black);
    EXPECT_EQ(host.statuses.back(), std::string(texts::BlackWins));
    EXPECT_EQ(host.side, WhiteText);
}

TEST(ComputerTurnTest, TypedSideTextPlaysBlackAndBecomesWhite)
{
    BoardModel model = StartPosition(4);
    RecordingHost host;
    host.side = "?";
    host.depth = 0;
    int x = 0, y = 0;
    ComputerMove(model, host, x, y);
    EXPECT_EQ(model.board.at(x, y), Black);
    EXPECT_EQ(host.side, WhiteText);
}

}  // namespace
}  // namespace reversi
