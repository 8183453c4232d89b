/*
 * Plays on one window through simulated clicks and keys, against its own computer, and reads the
 * outcome from the board text, the caption, the side shown and the evaluation. Board texts give
 * the lines of the board parted by slashes, with a dot for an empty cell. The driver's press and
 * click calls come back when the turn is over, while start() comes back with the turn still
 * running, which the tests of busy windows rely on. A test that sets off a search too long to
 * finish closes the window to end it.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "support/Positions.h"
#include "play/GamePlay.h"
#include "ui/MainWindow.h"
#include "ui/StatusCaption.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <set>

namespace reversi {
namespace {

const QString BlackSide = QStringLiteral("黑");
const QString WhiteSide = QStringLiteral("白");

// A shown window whose pauses and message boxes are fakes, so that whole matches run fast.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::string board() const { return driver.board(); }

    // The order matters: the window keeps to the platform and the driver to the window, so each is
    // built after what it uses and destroyed before it.
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(PlayTest, ComputerPlaysTheOpeningAndHandsTheTurnOver)
{
    // The spy is connected before the button is pressed, as it counts only the signals sent after
    // that.
    QSignalSpy flashFrames(&window.gamePlay(), &GamePlay::boardShown);
    driver.pressComputerMove();
    // Black's new stone encloses one white stone and turns it, so the opening's two against two
    // becomes four against one.
    EXPECT_EQ(board(), "....../....../..BW../.BBB../....../......");
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估:8"));
    EXPECT_EQ(driver.caption(), QStringLiteral("白下"));
    EXPECT_EQ(driver.sideShown(), WhiteSide);
    EXPECT_EQ(flashFrames.size(), 4);
}

// White's only stone has black stones running to the edge or empty cells around it, so White can
// enclose nothing. Black still can, so the board is not decided and the turn passes without a
// score.
TEST_F(PlayTest, ComputerPassesWhenItsSideHasNoMove)
{
    driver.setPosition("BBBB/BBBB/BW../....", 4, Side::White);
    driver.pressComputerMove();
    EXPECT_EQ(board(), "BBBB/BBBB/BW../....");
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估"));
    EXPECT_EQ(driver.sideShown(), BlackSide);
    EXPECT_EQ(driver.caption(), QStringLiteral("黑下"));
}

// Twelve white stones against four on a full board: the button brings up the result, and neither
// the board nor the side changes.
TEST_F(PlayTest, DecidedBoardOnlyShowsTheResult)
{
    driver.setPosition("WWWW/WWWW/WWWW/BBBB", 4);
    driver.pressComputerMove();
    EXPECT_EQ(driver.caption(), QStringLiteral("白勝"));
    EXPECT_EQ(driver.sideShown(), BlackSide);
    EXPECT_EQ(board(), "WWWW/WWWW/WWWW/BBBB");
}

TEST_F(PlayTest, ComputerMoveThatFillsTheBoardShowsTheResult)
{
    driver.setPosition("BBBB/BBBB/BBBB/BBW.", 4);
    driver.pressComputerMove();
    EXPECT_EQ(board(), "BBBB/BBBB/BBBB/BBBB");
    EXPECT_EQ(driver.caption(), QStringLiteral("黑勝"));
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估:1060"));
    // The side is handed over even by the move that ends the match, unlike on a board that was
    // decided beforehand.
    EXPECT_EQ(driver.sideShown(), WhiteSide);
}

// The depth in use is not asked for directly; the evaluation gives it away, because this position
// scores differently at depth 0 and at depth 1.
TEST_F(PlayTest, TypedDepthOutOfRangeIsHeldInRange)
{
    driver.setPosition("..../.BW./.WB./....", 4);
    driver.type("depthBox", QStringLiteral("-3"));
    // The box still holds the typed text: a button pressed by the keyboard takes no focus.
    QTest::keyClick(driver.control("computerMoveButton"), Qt::Key_Space);
    driver.waitIdle();
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估:8"));  // depth 0; depth 1 would score -1
}

TEST_F(PlayTest, PersonsMoveWithAnyButtonTurnsStonesAndTheComputerAnswers)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        driver.pressNewBoard();
        // Cells are 83 pixels wide: 100 / 83 = 1 and 250 / 83 = 3.
        driver.clickPixel(100, 250, button);  // cell (1, 3)
        const BoardModel& model = window.game().board();
        EXPECT_EQ(model.board.at(1, 3), Black);
        EXPECT_EQ(model.board.at(2, 3), Black);
        int stones = 0;
        // Each comparison adds 1 or 0, so dots and the slashes between lines do not count. Four
        // opening stones and two moves make six, as turning a stone changes its colour and not the
        // number.
        for (char cell : FormatBoardText(model))
            stones += cell == Black || cell == White;
        EXPECT_EQ(stones, 6) << "the person's stone and the computer's answer";
        EXPECT_EQ(driver.sideShown(), BlackSide);
        EXPECT_EQ(driver.caption(), QStringLiteral("黑下"));
    }
    // The list has been growing since the window was made, so this covers all three buttons.
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
}

// White at (1, 2) encloses the black stone at (2, 2) against the white one at (3, 2). The side
// shown is White again because the computer has already answered for Black.
TEST_F(PlayTest, PersonPlaysWhiteWhenTheSelectorSaysSo)
{
    driver.chooseSide(Side::White);
    driver.clickCell(1, 2);
    EXPECT_EQ(window.game().board().board.at(1, 2), White);
    EXPECT_EQ(window.game().board().board.at(2, 2), White);
    EXPECT_EQ(driver.sideShown(), WhiteSide);
}

TEST_F(PlayTest, IllegalCellsAreRefusedWithTheMessage)
{
    const std::string before = board();
    // At 83 pixels a cell, 499 / 83 gives 6, one past the last index of a board of 6, so the first
    // and last points lie beyond the cells. (0, 0) is an empty corner that turns nothing, and 207
    // / 83 = 2 hits the stone at (2, 2).
    for (const QPoint at : {QPoint(499, 0), QPoint(0, 0), QPoint(207, 207), QPoint(499, 499)})
        driver.clickPixel(at.x(), at.y());
    EXPECT_EQ(platform.messageBoxes, QStringList(4, QStringLiteral("無法下這裡")));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(driver.sideShown(), BlackSide);
    // Still the caption of a fresh window: a refused click does not begin a turn.
    EXPECT_EQ(driver.caption(), QStringLiteral("黑白棋"));
}

TEST_F(PlayTest, PersonsMoveThatFillsTheBoardEndsTheMatch)
{
    driver.setPosition("WWWW/WWWW/WWWW/WWB.", 4, Side::White);
    QSignalSpy flashFrames(&window.gamePlay(), &GamePlay::boardShown);
    driver.clickCell(3, 3);
    EXPECT_EQ(driver.caption(), QStringLiteral("白勝"));
    EXPECT_EQ(driver.sideShown(), BlackSide);
    // Zero also means that the person's own stone goes down without any flashing.
    EXPECT_EQ(flashFrames.size(), 0) << "the computer does not move";
}

TEST_F(PlayTest, PassHandsTheTurnToTheComputer)
{
    driver.pressPass();
    EXPECT_EQ(driver.sideShown(), BlackSide);
    EXPECT_EQ(driver.caption(), QStringLiteral("黑下"));
    EXPECT_EQ(window.game().board().board.at(1, 2), White) << "White's first move in scan order";

    // Eight stones each on a full board, so the computer has no move to make and the result is a
    // draw.
    driver.setPosition("BBBB/BBBB/WWWW/WWWW", 4);
    driver.pressPass();
    EXPECT_EQ(driver.caption(), QStringLiteral("平手"));
    EXPECT_EQ(driver.sideShown(), WhiteSide) << "flipped by the pass, kept by the decided board";
}

TEST_F(PlayTest, InputDuringAComputerTurnDoesNotTouchTheBoard)
{
    driver.pressComputerMove();
    // The result of an undisturbed turn is kept for comparison. This works because the computer
    // picks the same move again from the same opening.
    const std::string undisturbed = board();
    driver.pressNewBoard();

    driver.start("computerMoveButton");
    EXPECT_TRUE(window.moveRunning());
    EXPECT_FALSE(driver.isEnabled("newBoardButton"));
    EXPECT_FALSE(driver.isEnabled("sideBox"));
    // The buttons are tried although they are greyed, so a press that got through would show up in
    // the final board or side.
    for (const char* button : {"newBoardButton", "passButton", "computerMoveButton"})
        driver.start(button);
    QTest::mouseClick(driver.control("boardView"), Qt::LeftButton, {}, QPoint(3 * 83 + 40, 83 + 40));  // legal for Black
    driver.waitIdle();
    EXPECT_EQ(board(), undisturbed);
    EXPECT_EQ(driver.sideShown(), WhiteSide);
    // The click was ignored, not judged: a click taken as a move on an illegal cell would have
    // brought up the refusal.
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
    EXPECT_FALSE(window.moveRunning());
    EXPECT_TRUE(driver.isEnabled("newBoardButton"));
}

TEST_F(PlayTest, ClosingWhileTheComputerThinksEndsTheTurnWithoutAMove)
{
    driver.setSize(10);
    driver.pressNewBoard();
    // Depth 20 on a board of 10 keeps the search going far longer than the test needs to reach
    // close().
    driver.setDepth(20);
    const std::string before = board();
    driver.start("computerMoveButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.caption().startsWith(QStringLiteral("電腦思考")); }));
    window.close();
    // Asked straight after close(), so the turn has to be ended by the time that call returns.
    EXPECT_FALSE(window.moveRunning());
    // Gives a late result of the broken-off search time to arrive; it may not put a stone or show
    // a score.
    QTest::qWait(100);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估"));
    EXPECT_EQ(driver.sideShown(), BlackSide);
}

TEST_F(PlayTest, WholeMatchAgainstTheComputerPlaysToTheEnd)
{
    driver.setDepth(1);
    int turns = 0;
    // The limit is never what ends a sound match: the opening leaves 36 - 4 = 32 empty cells, and
    // each turn fills at least one or leaves the loop below.
    for (; turns < 40 && BoardResult(window.game().board()) == Undecided; ++turns) {
        const std::string before = board();
        bool moved = false;
        for (int x = 0; x < 6 && !moved; ++x)
            for (int y = 0; y < 6 && !moved; ++y)
                if (CanPlace(window.game().board(), Black, x, y)) {
                    driver.clickCell(x, y);
                    moved = true;
                }
        if (!moved)
            driver.pressPass();
        if (board() == before)
            break;  // neither side can move: the match stands still
    }
    const char result = BoardResult(window.game().board());
    ASSERT_NE(result, Undecided) << board();
    const QString expected = result == Black ? QStringLiteral("黑勝")
                             : result == White ? QStringLiteral("白勝")
                                               : QStringLiteral("平手");
    EXPECT_EQ(driver.caption(), expected);
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
}

// However long the computer thinks, the window's event loop goes on: a zero timer fires within a
// frame or two, again and again.
TEST_F(PlayTest, TheWindowAnswersAtOnceWhileTheComputerSearchesAtDepthTwenty)
{
    driver.setSize(12);
    driver.pressNewBoard();
    driver.setDepth(20);
    window.setThreads(1);
    driver.start("computerMoveButton");
    ASSERT_TRUE(window.moveRunning());
    for (int sample = 0; sample < 10; ++sample) {
        QElapsedTimer waited;
        waited.start();
        bool fired = false;
        // A zero timer fires as soon as the event loop gets round to it, so the time until then is
        // how long the window would have kept a user waiting.
        QTimer::singleShot(0, [&] { fired = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
        EXPECT_LT(waited.elapsed(), 50) << "sample " << sample;
        QTest::qWait(20);
    }
    // Without a search still running, the samples would only have measured an idle window.
    EXPECT_TRUE(window.moveRunning()) << "still thinking";
    window.close();
}

// A deep search shows its progress rising while it runs, not only when the root moves on: the
// share of the time it expects.
TEST_F(PlayTest, TheProgressRisesWhileALongSearchRuns)
{
    const BoardModel middleGame = testing::RandomGame(8, 1, 20);
    // The position may leave Black without a move; White then starts, so that the button leads to
    // a search and not to a pass.
    window.showGame(Game(middleGame, HasLegalMove(middleGame, Black) ? Side::Black : Side::White));
    driver.setDepth(14);
    const QString thinking = QStringLiteral("電腦思考 ");
    std::set<int> shown;
    QObject::connect(&window.caption(), &StatusCaption::progressChanged, [&](const QString& caption) {
        if (caption.startsWith(thinking))
            shown.insert(caption.mid(thinking.size()).chopped(1).toInt());
    });
    driver.start("computerMoveButton");
    ASSERT_TRUE(window.moveRunning());
    const bool rose = QTest::qWaitFor(
        [&] { return std::ranges::count_if(shown, [](int percent) { return percent > 0 && percent < 100; }) >= 3; },
        120000);
    EXPECT_TRUE(rose) << "shown: " << shown.size() << " values";
    EXPECT_TRUE(window.moveRunning()) << "the progress rose before the search ended";
    // Ends the search while `shown`, which the connected lambda refers to, still exists.
    window.close();
}

}  // namespace
}  // namespace reversi
