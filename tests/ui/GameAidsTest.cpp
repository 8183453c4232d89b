/*
 * Plays through the real window as a person would, by clicks, keys and menu actions, and checks
 * what the window then shows. WindowDriver does the acting and reading, FakePlatform answers the
 * dialogs, and the game behind the window is read to confirm the moves. A person's move is
 * normally followed by the computer's answer, so many of the counts below go up in twos. Marks and
 * hints are found by comparing the shown picture with one painted afresh without them.
 */
#include "board/BoardText.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "engine/Search.h"
#include "play/GamePlay.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardPanel.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"
#include "WindowDriver.h"
#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

// What the window adds around the game for a person: undo and redo, the hint, the marks on the
// board, playing from the keyboard and the status bar.
namespace reversi {
namespace {

// Everything the window shows of a position.
struct Shown {
    std::string board;
    QString caption;
    QString side;
    QString evaluation;

    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by the type's namespace and uses it to print a readable position when a
// comparison fails.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.board << " " << shown.caption.toStdString() << " " << shown.side.toStdString() << " "
         << shown.evaluation.toStdString();
}

class GameAidsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Shown shown() const { return {driver.board(), driver.caption(), driver.sideShown(), driver.evaluation()}; }

    // The first legal cell of the side to move in scan order, or (-1, -1).
    QPoint firstLegalCell() const
    {
        // x is the outer loop, so the scan goes down one column after the other. Callers that may
        // meet a position without a move have to test for a negative x before they click.
        const BoardModel& board = window.game().board();
        for (int x = 0; x < board.BoardSize; ++x)
            for (int y = 0; y < board.BoardSize; ++y)
                if (CanPlace(board, Colour(window.game().sideToMove()), x, y))
                    return {x, y};
        return {-1, -1};
    }

    // The colour of the picture in the middle of cell (x, y) and `offset` pixels from it.
    QRgb pixelInCell(QPoint cell, QPoint offset = {}) const
    {
        // The same rounded-down cell width as in the grid. It fits only while the board is shown
        // at its start size, since the picture is read without scaling.
        const int size = BoardPanel::StartBoardSide / window.game().board().BoardSize;
        return driver.picture().pixel(cell * size + QPoint(size / 2, size / 2) + offset);
    }

    // The picture of the current position without any marks.
    QImage plainPicture() const
    {
        // A new QImage holds undefined pixels, so comparing whole pictures relies on PaintGrid
        // covering the full area.
        QImage picture(driver.picture().size(), QImage::Format_RGB32);
        PaintGrid(picture, window.game().board().BoardSize);
        PaintStones(picture, window.game().board());
        return picture;
    }

    QRgb plainPixelInCell(QPoint cell) const
    {
        const int size = BoardPanel::StartBoardSide / window.game().board().BoardSize;
        return plainPicture().pixel(cell * size + QPoint(size / 2, size / 2));
    }

    testing::FakePlatform platform;
    // The window keeps using the platform and the driver the window, so they are declared in this
    // order and destroyed in the reverse one.
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(GameAidsTest, UndoAndRedoWalkAWholeGameBackAndForth)
{
    driver.setDepth(1);
    // Back at the start, the caption names the side to move.
    std::vector<Shown> history{{driver.board(), QStringLiteral("黑下"), driver.sideShown(), driver.evaluation()}};
    // One round is the person's click or pass together with the computer's answer, so each entry
    // of the history is a position where the person is to act.
    while (BoardResult(window.game().board()) == Undecided) {
        const QPoint cell = firstLegalCell();
        if (cell.x() < 0)
            driver.pressPass();
        else
            driver.clickCell(cell.x(), cell.y());
        // A pass that changes nothing shown means the game is stuck; without this check the loop
        // would go on passing for ever, as the board is still undecided.
        if (shown() == history.back())
            break;  // neither side can move
        history.push_back(shown());
    }
    ASSERT_GT(history.size(), 5u);
    EXPECT_FALSE(driver.action("redoAction")->isEnabled());
    // Starts at the last entry but one, since the last is what the window shows now. One undo must
    // go back a whole entry, the computer's answer included.
    for (auto at = history.rbegin() + 1; at != history.rend(); ++at) {
        ASSERT_TRUE(driver.action("undoAction")->isEnabled());
        driver.trigger("undoAction");
        EXPECT_EQ(shown(), *at);
    }
    EXPECT_FALSE(driver.action("undoAction")->isEnabled());
    // Set up only after the undos, so that it counts the redo steps alone.
    const QSignalSpy thinking(&window.gamePlay(), &GamePlay::thinkingStarted);
    for (auto at = history.begin() + 1; at != history.end(); ++at) {
        driver.trigger("redoAction");
        EXPECT_EQ(shown(), *at);
    }
    EXPECT_FALSE(driver.action("redoAction")->isEnabled());
    EXPECT_EQ(thinking.size(), 0) << "redo replays the moves without the computer's turn";
}

TEST_F(GameAidsTest, UndoTakesBackTheComputersAnswerAndANewMoveDropsTheRedo)
{
    driver.setDepth(1);
    driver.clickCell(1, 3);
    driver.clickCell(firstLegalCell().x(), firstLegalCell().y());
    // Two clicks and two answers. The undo takes back one such pair, leaving 2 moves with Black to
    // play again.
    ASSERT_EQ(window.game().moves().size(), 4u);
    driver.trigger("undoAction");
    EXPECT_EQ(window.game().current(), 2);
    EXPECT_EQ(window.game().sideToMove(), Side::Black);
    ASSERT_TRUE(driver.action("redoAction")->isEnabled());
    const QPoint other = firstLegalCell();
    driver.clickCell(other.x(), other.y());
    // Still 4, not 6: the two undone moves are dropped before the new move and its answer are
    // added.
    EXPECT_EQ(window.game().moves().size(), 4u);
    EXPECT_FALSE(driver.action("redoAction")->isEnabled());

    // The computer alone: one move at a time.
    driver.pressNewBoard();
    // Here the computer plays both colours, so no person's move is there to go back to and undo
    // takes one move: 2 becomes 1, with White to play.
    driver.pressComputerMove();
    driver.pressComputerMove();
    driver.trigger("undoAction");
    EXPECT_EQ(window.game().current(), 1);
    EXPECT_EQ(driver.sideShown(), QStringLiteral("白"));
    EXPECT_EQ(driver.caption(), QStringLiteral("白下"));
}

TEST_F(GameAidsTest, ActionsWaitWhileAMoveRunsAndUndoWhileAMatchIsOn)
{
    driver.clickCell(1, 3);
    // Only starts the move, without waiting for its end, so that the actions can be seen greyed
    // while it runs.
    driver.start("computerMoveButton");
    ASSERT_TRUE(window.moveRunning());
    for (const char* name : {"undoAction", "redoAction", "hintAction", "newBoardAction"})
        EXPECT_FALSE(driver.action(name)->isEnabled()) << name;
    driver.waitIdle();
    EXPECT_TRUE(driver.action("undoAction")->isEnabled());

    // Port 0 lets the system pick a free one, so the test cannot clash with a port in use;
    // serverPort() then names the one it got.
    window.setPort(0);
    driver.pressServer();
    driver.clickCell(firstLegalCell().x(), firstLegalCell().y());
    // Waiting for a partner does not block undo yet; only the connected match does.
    ASSERT_TRUE(driver.action("undoAction")->isEnabled());
    const auto partner = testing::ConnectedPeer(window.serverPort());
    ASSERT_TRUE(partner);
    // Waiting for these bytes makes sure the window has dealt with the connection before undo is
    // looked at.
    ASSERT_EQ(testing::Receive(*partner, 12).size(), 12);
    EXPECT_FALSE(driver.action("undoAction")->isEnabled());
    // Triggered although it is greyed: the game must stay at its 2 moves.
    driver.trigger("undoAction");
    EXPECT_EQ(window.game().current(), 2) << "no undo during a match";
}

TEST_F(GameAidsTest, HintShowsTheComputersNextMoveWithoutPlayingIt)
{
    driver.setDepth(3);
    driver.clickCell(1, 3);
    const std::string before = driver.board();
    const QString caption = driver.caption();
    driver.trigger("hintAction");
    EXPECT_EQ(driver.board(), before);
    EXPECT_EQ(driver.caption(), caption);
    EXPECT_EQ(window.game().moves().size(), 2u);

    BoardModel model = window.game().board();
    SearchObserver quiet;
    int x = -1;
    int y = -1;
    // The same depth as set in the window and the same side to move, so the search must find the
    // hinted cell and score.
    const int score = SearchMove(model, quiet, 3, Colour(window.game().sideToMove()), x, y);
    EXPECT_EQ(driver.statusMessage(),
              QStringLiteral("提示：%1（評估 %2）").arg(QString::fromStdString(CellName(x, y))).arg(score));
    // The ring runs round the middle of the cell, which stays as it was.
    EXPECT_EQ(pixelInCell({x, y}), plainPixelInCell({x, y}));
    EXPECT_NE(driver.picture(), plainPicture());

    // The computer's real move must be the hinted one, and playing it must remove the ring.
    driver.pressComputerMove();
    const Move& played = window.game().moves().back();
    EXPECT_EQ(QPoint(played.x, played.y), QPoint(x, y));
    EXPECT_EQ(driver.picture(), plainPicture()) << "the hint goes with the move";
}

TEST_F(GameAidsTest, MarksStandWhereTheyBelongAndOnlyWhenAskedFor)
{
    driver.setDepth(1);
    driver.clickCell(1, 3);
    EXPECT_EQ(driver.picture(), plainPicture()) << "both marks are off by default";

    driver.trigger("legalMovesAction");
    // After the click and the answer Black is to move, so the marks must stand in just the cells
    // Black can take. The middle of each of the 36 cells is compared, which also catches a mark in
    // a wrong cell.
    const BoardModel& board = window.game().board();
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (CanPlace(board, Black, x, y)) {
                EXPECT_NE(pixelInCell({x, y}), plainPixelInCell({x, y})) << x << "," << y;
            } else {
                EXPECT_EQ(pixelInCell({x, y}), plainPixelInCell({x, y})) << x << "," << y;
            }
        }
    }

    // The first mark is switched off again, so that the red dot is tested alone.
    driver.trigger("legalMovesAction");
    driver.trigger("lastMoveAction");
    const Move& last = window.game().moves().back();
    // The last move is the computer's answer; the person's own move at (1, 3) must carry no mark.
    EXPECT_EQ(pixelInCell({last.x, last.y}), qRgb(255, 0, 0));
    EXPECT_EQ(pixelInCell({1, 3}), plainPixelInCell({1, 3})) << "only the last move";
    driver.trigger("lastMoveAction");
    EXPECT_EQ(driver.picture(), plainPicture());
}

TEST_F(GameAidsTest, AWholeGameFromTheKeyboard)
{
    driver.setDepth(1);
    QWidget* board = driver.control("boardView");
    // The board is the last stop of the tab chain.
    driver.control("partnerAddressBox")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), board);
    // Follows the board's own cursor from key to key. It starts in the top left cell and is kept
    // between moves, because the window is never asked where its cursor is.
    QPoint cursor(0, 0);
    const auto moveCursorTo = [&](QPoint cell) {
        // Home leads to column 0 of the same row, so only steps to the right are needed
        // afterwards. From (3, 4) to (1, 2): Home, twice Up, once Right.
        QTest::keyClick(board, Qt::Key_Home);
        cursor.setX(0);
        for (; cursor.y() < cell.y(); cursor.ry()++)
            QTest::keyClick(board, Qt::Key_Down);
        for (; cursor.y() > cell.y(); cursor.ry()--)
            QTest::keyClick(board, Qt::Key_Up);
        for (; cursor.x() < cell.x(); cursor.rx()++)
            QTest::keyClick(board, Qt::Key_Right);
    };
    int moves = 0;
    // 32 cells are free at the start of a 6 x 6 game, so 40 is never reached by legal play; it
    // only ends the loop if keys stop having an effect.
    while (BoardResult(window.game().board()) == Undecided && moves < 40) {
        const QPoint cell = firstLegalCell();
        if (cell.x() < 0)
            break;
        moveCursorTo(cell);
        // Return and Space take turns, so both are shown to play a move.
        QTest::keyClick(board, moves % 2 ? Qt::Key_Return : Qt::Key_Space);
        ++moves;
    }
    EXPECT_GT(moves, 5);
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
    // The person must have played Black throughout: a key that reached the board in the computer's
    // turn would show up here as a move for White.
    for (const Move& move : window.game().moves()) {
        if (move.player == PlayerKind::Person) {
            EXPECT_EQ(move.colour, Black);
        }
    }

    // An illegal cell brings the same box as a click there.
    driver.pressNewBoard();
    board->setFocus();
    // End leads to the last column. The first legal cells lie around the middle four, so this cell
    // is illegal whatever row the cursor was left in.
    QTest::keyClick(board, Qt::Key_End);
    QTest::keyClick(board, Qt::Key_Enter);
    EXPECT_EQ(platform.messageBoxes, QStringList{QStringLiteral("無法下這裡")});
}

TEST_F(GameAidsTest, StatusBarFollowsAGameWithPassesToItsResult)
{
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("輪到黑下"));
    EXPECT_EQ(driver.stoneCount(), QStringLiteral("黑 2 : 白 2"));

    // What the status bar says as the computer begins to think.
    QStringList thinking;
    QObject::connect(&window.gamePlay(), &GamePlay::thinkingStarted, [&] { thinking.append(driver.statusMessage()); });
    // White's only move leaves Black nothing: Black passes, then White fills the board.
    driver.setPosition("BB.B/BWBW/WWBB/WB.W", 4, Side::White);
    driver.setDepth(0);
    driver.pressComputerMove();
    EXPECT_EQ(thinking.front(), QStringLiteral("電腦思考中…"));
    // The computer does not pass for the person: the game waits for the button, and the pass is
    // named only as the computer starts to think again.
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("黑沒有可下的位置：請按 PASS。"));
    driver.pressPass();
    EXPECT_TRUE(thinking.contains(QStringLiteral("黑 PASS；電腦思考中…")));
    EXPECT_EQ(driver.caption(), QStringLiteral("白勝"));
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("白勝 11 : 5"));
    EXPECT_EQ(driver.stoneCount(), QStringLiteral("黑 5 : 白 11"));

    // On a finished game the button must explain itself instead of moving.
    driver.pressComputerMove();
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("這一局已經結束：請按「產生空白盤面」開始新的一局。"));
    driver.pressNewBoard();
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("輪到黑下"));
}

TEST_F(GameAidsTest, AGameWhereNeitherSideCanMoveShowsItsEndAndItsResult)
{
    driver.setSize(8);
    // The new size is chosen before the new board is made, so the pasted moves meet an 8 x 8
    // start.
    driver.pressNewBoard();
    QGuiApplication::clipboard()->setText(QStringLiteral("d6c4d3c6b5e6d7c5"));
    driver.trigger("pasteAction");
    driver.clickCell(5, 4);  // f5: then neither side can move
    const StoneCount stones = FinalCount(window.game().board());
    // Proves that the game ended for want of moves, not of room: the 4 start stones, 8 pasted
    // moves and this click fill only 13 of 64 cells.
    ASSERT_GT(EmptyCells(window.game().board()), 0);
    EXPECT_EQ(driver.caption(), QStringLiteral("黑下")) << "the caption keeps its texts";
    EXPECT_EQ(driver.statusMessage(),
              QStringLiteral("白 PASS；雙方都不能下，這一局結束：黑勝 %1 : %2").arg(stones.black).arg(stones.white));
    const std::size_t moves = window.game().moves().size();
    // Neither button may add a move, not even a pass, to a game that is over.
    for (const char* button : {"passButton", "computerMoveButton"}) {
        driver.press(button);
        EXPECT_EQ(driver.statusMessage(), QStringLiteral("這一局已經結束：請按「產生空白盤面」開始新的一局。"));
        EXPECT_EQ(window.game().moves().size(), moves);
    }
    // The result is Black's lead with a sign: 40 to 24 would read +16.00. The fixed plus holds
    // because Black wins this game.
    EXPECT_EQ(GgfResult(window.game()), "+" + std::to_string(stones.black - stones.white) + ".00");
    EXPECT_FALSE(driver.action("hintAction")->isEnabled());
}

TEST_F(GameAidsTest, TheComputersPassIsShownUntilThePersonActs)
{
    // White has no move here: the stone at (2, 2) is flanked on three lines by White already, its
    // fourth line has both ends empty, and the one at (0, 0) is in a corner. So the computer must
    // pass.
    driver.setPosition("B.../..WW/WWBW/.WW.", 4, Side::White);
    driver.setDepth(0);
    driver.pressComputerMove();
    EXPECT_EQ(driver.statusMessage(), QStringLiteral("白 PASS；輪到黑下"));
    // Legal for Black, since it turns (2, 1) against (2, 2). The computer answers, and its older
    // pass must be gone from the status bar by then.
    driver.clickCell(2, 0);
    EXPECT_EQ(window.game().moves().back().player, PlayerKind::Computer);
    EXPECT_FALSE(driver.statusMessage().contains(QStringLiteral("白 PASS"))) << driver.statusMessage().toStdString();
}

TEST_F(GameAidsTest, TheFocusStaysWhereThePersonPlays)
{
    // Keyboard focus belongs to the active window, so the test waits for that before it asks who
    // has it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    driver.clickCell(1, 3);
    EXPECT_EQ(QApplication::focusWidget(), driver.control("boardView")) << "a click gives the board the focus";

    auto* pass = driver.control<QAbstractButton>("passButton");
    pass->setFocus();
    // PASS is greyed while the computer thinks, and Qt moves the focus on from a disabled widget.
    // The window has to bring it back afterwards.
    QTest::keyClick(pass, Qt::Key_Space);
    driver.waitIdle();
    EXPECT_EQ(QApplication::focusWidget(), pass) << "not the depth box, which came next while PASS was greyed";

    driver.pressComputerMove();
    QWidget* depthBox = driver.control("depthBox");
    depthBox->setFocus();
    const int depth = window.depth();
    const int movesBefore = window.game().current();
    // A spin box has a text undo of its own on Ctrl+Z, so both sides are checked: its value stays,
    // and the game goes back.
    QTest::keyClick(depthBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.depth(), depth) << "the box keeps its value";
    EXPECT_LT(window.game().current(), movesBefore) << "Ctrl+Z undid a move of the game";
    // A letter is no input for a number box, so it must reach the window as a shortcut. The hint
    // is looked at only once the search has ended.
    QTest::keyClick(depthBox, Qt::Key_H);
    driver.waitIdle();
    EXPECT_TRUE(window.gamePlay().hint()) << "H asked for a hint";
}

}  // namespace
}  // namespace reversi
