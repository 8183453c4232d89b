/*
 * Drives a game play object through its public intents and compares the game, the board text and
 * the recorded signals with positions worked out by hand. A computer move runs asynchronously, so
 * a test starts it, lets WaitUntilIdle spin the event loop and then reads the outcome; checks made
 * right after the call see the state while the search still runs. The fixture sets up position,
 * side and depth and drops the reports this caused. Board text lists the rows from the top,
 * separated by slashes, and a cell is given as x, the column, then y, the row, both counted from
 * 0.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/Search.h"
#include "play/GamePlay.h"
#include "PlayRecorder.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

// The game being played without any window: the person's intents as the window sends them, the
// computer thinking on its worker, and what the game play reports.
namespace reversi {
namespace {

using testing::PassStatus;
using testing::ResultStatus;
using testing::StartPosition;
using testing::TurnStatus;
using testing::WaitUntilIdle;

// The first legal move of `colour` in scan order.
Move FirstLegalMove(const BoardModel& board, char colour)
{
    // The scan goes column by column with y running fastest, so a legal cell at (1, 5) is found
    // before one at (2, 0).
    for (int x = 0; x < board.BoardSize; ++x)
        for (int y = 0; y < board.BoardSize; ++y)
            if (CanPlace(board, colour, x, y))
                return Move{colour, x, y, std::nullopt};
    // The ASSERT macros return without a value and would not compile in a function that returns a
    // Move, so the failure is added and a default move handed back.
    ADD_FAILURE() << "no legal move";
    return {};
}

// GoogleTest builds a new fixture for each test, so no game or report carries over. Within a test
// start may be called again, but it clears just the statuses and the count of changes. Evaluations
// and shown boards keep growing, which is why the tests that compare those start a single game.
class GamePlayTest : public ::testing::Test {
protected:
    // Without the pause the flash frames are still shown and recorded, but the tests spend no time
    // between them.
    GamePlayTest() { play.setFlashPause(0); }

    // Starts the game on `rows` with `side` to move, with the reports so far forgotten.
    void start(const std::string& rows, int size, Side side = Side::Black, int depth = 4)
    {
        play.setGame(Game(ParseBoardText(rows, size), side));
        play.setDepth(depth);
        recorder.statuses.clear();
        recorder.gameChanges = 0;
    }

    std::string board() const { return FormatBoardText(play.game().board()); }

    GamePlay play;
    // Has to stay below play: members are built in the order of declaration, and the recorder
    // connects to play's signals in its constructor.
    testing::PlayRecorder recorder{play};
};

// Black's stone at (1, 3) encloses the white one at (2, 3) against the black one at (3, 3), so row
// 3 changes from "..WB.." to ".BBB..".
TEST_F(GamePlayTest, ComputerPlaysTheOpeningShowsItsScoreFlashesAndHandsOver)
{
    start("....../....../..BW../..WB../....../......", 6);
    play.computerMove();
    EXPECT_TRUE(play.moveRunning()) << "the computer thinks on its worker";
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(board(), "....../....../..BW../.BBB../....../......");
    EXPECT_EQ(recorder.evaluations, std::vector<MoveScore>{MoveScore::Searched(8)});
    EXPECT_EQ(play.game().sideToMove(), Side::White);
    EXPECT_EQ(play.game().moves(), (std::vector<Move>{{Black, 1, 3, MoveScore::Searched(8), PlayerKind::Computer}}));
    EXPECT_EQ(recorder.statuses.front(), "thinking");
    EXPECT_EQ(recorder.statuses.back(), TurnStatus(Side::White));
    // The position before the move and the one after, twice.
    const std::string before = "....../....../..BW../..WB../....../......";
    const std::string after = "....../....../..BW../.BBB../....../......";
    EXPECT_EQ(recorder.shownBoards, (std::vector<std::string>{before, after, before, after}));
}

// White's single stone at (1, 2) has black neighbours, but behind each of them lies another black
// stone or the edge, so no empty cell closes a run. The pass goes into the game as a move, without
// an evaluation or a flash.
TEST_F(GamePlayTest, ComputerPassesWhenItsSideHasNoMove)
{
    start("BBBB/BBBB/BW../....", 4, Side::White);
    play.computerMove();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(board(), "BBBB/BBBB/BW../....");
    EXPECT_TRUE(recorder.evaluations.empty());
    EXPECT_TRUE(recorder.shownBoards.empty());
    EXPECT_EQ(play.game().sideToMove(), Side::Black);
    EXPECT_EQ(play.game().moves(), std::vector<Move>{Move::Pass(White, PlayerKind::Computer)});
    // Asserted before end()[-2] is read, which would reach outside a vector with fewer than two
    // entries.
    ASSERT_GE(recorder.statuses.size(), 3u);
    EXPECT_EQ(recorder.statuses.end()[-2], PassStatus(Side::White));
    EXPECT_EQ(recorder.statuses.back(), TurnStatus(Side::Black));
}

TEST_F(GamePlayTest, MovesThatEachLeaveNoReplyGiveTheDepthZeroChoice)
{
    // Black's only move takes White's last stone, so the search counts none at depth 1 or more.
    for (const int depth : {1, 2, 5}) {
        // Black at (2, 0) turns (1, 0) and no white stone is left. The result must be the same for
        // each depth, and since start clears the statuses, the "shallow choice" found below
        // belongs to this round's game.
        start("BW../..../..../....", 4, Side::Black, depth);
        play.computerMove();
        ASSERT_TRUE(WaitUntilIdle(play));
        EXPECT_EQ(play.game().moves(), (std::vector<Move>{{Black, 2, 0, MoveScore::Searched(13), PlayerKind::Computer}}));
        EXPECT_NE(std::ranges::find(recorder.statuses, "shallow choice"), recorder.statuses.end());
    }
    // The search's own choice needs no fallback.
    start("....../....../..BW../..WB../....../......", 6);
    play.computerMove();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(std::ranges::find(recorder.statuses, "shallow choice"), recorder.statuses.end());
}

TEST_F(GamePlayTest, ComputerAndPassOnADecidedBoardOnlyShowTheResult)
{
    // The board is full with twelve white stones against four black ones, so the result is White's
    // although Black is to move. No worker is started, hence no wait before the checks.
    start("WWWW/WWWW/WWWW/BBBB", 4);
    play.computerMove();
    EXPECT_FALSE(play.moveRunning());
    EXPECT_EQ(recorder.statuses, (std::vector<std::string>{ResultStatus(White), "game over"}));
    EXPECT_EQ(recorder.gameChanges, 0);
    EXPECT_EQ(play.game().sideToMove(), Side::Black);
    // A pass hands the move over all the same.
    play.pass();
    // The side changes but no pass is recorded, unlike a pass in a running game, which becomes a
    // move.
    EXPECT_EQ(play.game().sideToMove(), Side::White);
    EXPECT_TRUE(play.game().moves().empty());
    EXPECT_EQ(recorder.statuses.back(), "game over");
}

TEST_F(GamePlayTest, MoveThatFillsTheBoardShowsTheResultAndStillHandsOver)
{
    // Black at (3, 3) turns (2, 3) and leaves sixteen black stones. The last status is the result,
    // not a turn, even though the side to move has changed to White.
    start("BBBB/BBBB/BBBB/BBW.", 4);
    play.computerMove();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(BoardResult(play.game().board()), Black);
    EXPECT_EQ(recorder.statuses.back(), ResultStatus(Black));
    EXPECT_EQ(play.game().sideToMove(), Side::White);
}

TEST_F(GamePlayTest, ThePersonsMoveIsAnsweredByTheComputerAndTheTurnComesBack)
{
    start("....../....../..BW../..WB../....../......", 6);
    ASSERT_EQ(play.refusal(0, 0), GamePlay::Refusal::Illegal);
    ASSERT_EQ(play.refusal(1, 3), GamePlay::Refusal::None);
    play.playCell(1, 3);
    ASSERT_TRUE(WaitUntilIdle(play));
    ASSERT_EQ(play.game().moves().size(), 2u);
    // A person's move is expected without a score; the searched score belongs to moves the
    // computer chose.
    EXPECT_EQ(play.game().moves()[0], (Move{Black, 1, 3, std::nullopt, PlayerKind::Person}));
    EXPECT_EQ(play.game().moves()[1].colour, White);
    EXPECT_EQ(play.game().moves()[1].player, PlayerKind::Computer);
    EXPECT_EQ(play.game().sideToMove(), Side::Black);
    EXPECT_EQ(recorder.statuses.back(), TurnStatus(Side::Black));
    // The person may play either side: the computer then answers for the other.
    play.setSideToMove(Side::White);
    // Looked up and not written down as a fixed cell, because White's legal cells depend on the
    // answer the search has just given.
    const Move white = FirstLegalMove(play.game().board(), White);
    play.playCell(white.x, white.y);
    ASSERT_TRUE(WaitUntilIdle(play));
    ASSERT_EQ(play.game().moves().size(), 4u);
    EXPECT_EQ(play.game().moves()[2], (Move{White, white.x, white.y, std::nullopt, PlayerKind::Person}));
    EXPECT_EQ(play.game().moves()[3].colour, Black);
    EXPECT_EQ(play.game().sideToMove(), Side::White);
}

TEST_F(GamePlayTest, ThePersonsPassIsAnsweredByTheComputer)
{
    start("....../....../..BW../..WB../....../......", 6);
    play.pass();
    ASSERT_TRUE(WaitUntilIdle(play));
    ASSERT_EQ(play.game().moves().size(), 2u);
    EXPECT_EQ(play.game().moves()[0], Move::Pass(Black));
    EXPECT_EQ(play.game().moves()[1].colour, White);
    EXPECT_EQ(play.game().sideToMove(), Side::Black);
    EXPECT_EQ(recorder.statuses.front(), PassStatus(Side::Black));
}

TEST_F(GamePlayTest, IntentsDuringAMoveAreIgnored)
{
    start("....../....../..BW../..WB../....../......", 6);
    play.computerMove();
    ASSERT_TRUE(play.moveRunning());
    // Taken while the computer thinks, so the last check can tell that its own move did arrive in
    // spite of the four ignored intents.
    const std::string during = board();
    play.playCell(1, 3);
    play.pass();
    play.computerMove();
    play.askHint();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(play.game().moves().size(), 1u) << "the computer's one move, nothing else";
    EXPECT_NE(board(), during);
}

TEST_F(GamePlayTest, AGameWhereNeitherSideCanMoveIsOverAndPassOrTheComputerDoNothing)
{
    // Black's move leaves White nothing: the computer passes, and then Black has nothing either.
    start("WWB./WWBW/WWBW/WW.B", 4);
    std::vector<int> ends;
    // Stores how many moves were played when the end was reported. A report straight after the
    // person's move would store 1, and a repeated one would add a second entry.
    QObject::connect(&play, &GamePlay::gameEnded, [&] { ends.push_back(play.game().current()); });
    ASSERT_EQ(play.refusal(3, 0), GamePlay::Refusal::None);
    // Black at (3, 0) turns (3, 1) and (3, 2) against (3, 3). The one empty cell left is (2, 3):
    // White finds the black column 2 running up to the edge, and Black finds white runs to the
    // left that also end at the edge, so neither can play there.
    play.playCell(3, 0);
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(play.game().moves().back(), Move::Pass(White, PlayerKind::Computer));
    EXPECT_EQ(ends, std::vector<int>{2}) << "said once, after the computer's pass";
    EXPECT_TRUE(play.gameOver());
    // Both intents take no arguments and have the same signature, so one loop can call them
    // through a member pointer.
    for (const auto intent : {&GamePlay::pass, &GamePlay::computerMove}) {
        recorder.statuses.clear();
        (play.*intent)();
        EXPECT_FALSE(play.moveRunning());
        EXPECT_EQ(recorder.statuses, std::vector<std::string>{"game over"});
        EXPECT_EQ(play.game().moves().size(), 2u);
    }
}

TEST_F(GamePlayTest, APersonWithoutALegalMoveIsToldToPass)
{
    std::vector<Side> toPass;
    QObject::connect(&play, &GamePlay::mustPass, [&](Side side) { toPass.push_back(side); });
    // White's move leaves Black without a move, but White can go on.
    start("BB.B/BWBW/WWBB/WB.W", 4, Side::White, 0);
    // White's only move is (2, 3), which turns (1, 3). Then (2, 0) is the last empty cell: Black
    // encloses nothing from it, but White could take (2, 1) and (2, 2) down to (2, 3), so the game
    // is not over.
    play.computerMove();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(toPass, std::vector<Side>{Side::Black});
    EXPECT_FALSE(play.gameOver());
}

TEST_F(GamePlayTest, UndoAndRedoGoByThePersonsMovesAndStopAThinkingComputer)
{
    start("....../....../..BW../..WB../....../......", 6);
    play.playCell(1, 3);
    ASSERT_TRUE(WaitUntilIdle(play));
    const std::string afterBoth = board();
    play.undo();
    EXPECT_EQ(play.game().current(), 0) << "the person's move goes with the computer's answer";
    EXPECT_EQ(board(), "....../....../..BW../..WB../....../......");
    play.redo();
    EXPECT_EQ(play.game().current(), 2);
    EXPECT_EQ(board(), afterBoth);

    // An undo while the computer thinks stops it: its move never comes.
    play.setDepth(20);
    // Depth 20 keeps the search busy long enough for the undo to arrive while it runs.
    play.computerMove();
    ASSERT_TRUE(play.moveRunning());
    play.undo();
    EXPECT_FALSE(play.moveRunning());
    // Gives the event loop time to deliver a late result, if the stopped search had left one. Both
    // undone moves stay in the list for a redo, so its size is still 2 while the current position
    // is 0.
    QTest::qWait(100);
    EXPECT_EQ(play.game().current(), 0);
    EXPECT_EQ(play.game().moves().size(), 2u);
}

TEST_F(GamePlayTest, ANewBoardDuringASearchStopsItAndNoStaleMoveArrives)
{
    start(FormatBoardText(StartPosition(10)), 10, Side::Black, 20);
    play.computerMove();
    // Waits for a report after "thinking", which shows that the search is under way when the new
    // board replaces its position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.statuses.empty() && recorder.statuses.back() != "thinking"; }));
    play.newBoard(6);
    EXPECT_FALSE(play.moveRunning());
    QTest::qWait(200);
    EXPECT_TRUE(play.game().moves().empty());
    EXPECT_EQ(play.game().board().BoardSize, 6);
    EXPECT_TRUE(recorder.evaluations.empty());
}

TEST_F(GamePlayTest, TheHintShowsTheComputersChoiceWithoutPlayingIt)
{
    start("....../....../..BW../..WB../....../......", 6);
    std::vector<std::pair<int, int>> hints;
    // Collects the reported cells in a list, so a hint given twice would fail the comparison as
    // well.
    QObject::connect(&play, &GamePlay::hintFound, [&](int x, int y, const MoveScore&) { hints.emplace_back(x, y); });
    play.askHint();
    ASSERT_TRUE(WaitUntilIdle(play));
    EXPECT_EQ(hints, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(play.hint(), std::pair(1, 3));
    EXPECT_TRUE(play.game().moves().empty());
    // Black at (2, 4) is a legal move other than the hinted one. The hint is checked without
    // waiting, so it must be gone as soon as the person has played.
    play.playCell(2, 4);
    EXPECT_FALSE(play.hint()) << "the hint belongs to the position before";
}

TEST_F(GamePlayTest, TheTraceShowsTrialPositionsWhileTheComputerThinks)
{
    start("....../....../..BW../..WB../....../......", 6, Side::Black, 3);
    play.setTrace(true);
    play.computerMove();
    ASSERT_TRUE(WaitUntilIdle(play));
    // Trial positions, then the four frames of the flash.
    EXPECT_GT(recorder.shownBoards.size(), 4u);
    SearchObserver quiet;
    BoardModel start = StartPosition(6);
    int x = -1, y = -1;
    // Runs the same search directly, at the same depth and from the same start but with an
    // observer that shows nothing, and writes the chosen cell into x and y. The traced game must
    // hold that cell and that score.
    const int score = SearchMove(start, quiet, 3, Black, x, y);
    EXPECT_EQ(play.game().moves(), (std::vector<Move>{{Black, x, y, MoveScore::Searched(score), PlayerKind::Computer}}))
        << "the trace changes no result";
}

}  // namespace
}  // namespace reversi
