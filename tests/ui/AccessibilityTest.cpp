/*
 * Drives a real MainWindow and reads the board back through Qt's accessibility interfaces, as
 * assistive software would. The fixture starts each test on a fresh 4 x 4 board and remembers the
 * last announcement in `heard`. A test then acts by key, mouse, menu action or accessible action,
 * waits until the announcement differs from `heard`, and checks the text, the cell names and the
 * states. The expected strings are whole phrases in the window's language, so a change of wording
 * in the translations shows up here.
 */
#include "board/MoveNotation.h"
#include "play/GamePlay.h"
#include "ui/BoardView.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <vector>

// The board as a screen reader meets it: a table of named cells with their states and actions,
// the focus on the keyboard cursor's cell, and an announcement of every change of the game.
namespace reversi {
namespace {

// A 4 x 4 board at its start, with the window speaking `Spoken`.
template <Language Spoken>
class BoardSpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        driver.setDepth(1);
        driver.setSize(4);
        driver.pressNewBoard();
        // Waits for the text that names the new board's size, not for just any text, so that
        // `heard` starts from the announcement of this board and the first wait in a test cannot
        // be met by it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return announcement().contains(QStringLiteral("4 x 4")); }));
        heard = announcement();
    }

    BoardView* view() const { return driver.control<BoardView>("boardView"); }
    QAccessibleInterface* board() const { return QAccessible::queryAccessibleInterface(view()); }
    QAccessibleInterface* cell(const char* name) const
    {
        const Cell at = ReadCellName(name, 4);
        // Qt's cellAt takes the row first and then the column, so y comes before x: "c1" is x 2, y
        // 0 and is asked for as cellAt(0, 2).
        return board()->tableInterface()->cellAt(at.y, at.x);
    }
    QString nameOf(const char* cellName) const { return cell(cellName)->text(QAccessible::Name); }
    QString announcement() const { return board()->text(QAccessible::Description); }

    // Waits for the announcement after what the test just did, as the screen reader waits for it.
    bool waitForAnnouncement()
    {
        // Compares with the last text taken instead of waiting for a signal, so an announcement
        // made before this call, for example during waitIdle, still counts. Two equal
        // announcements in a row would go unnoticed, and of several made since the last call only
        // the latest is seen.
        const bool announced = QTest::qWaitFor([&] { return announcement() != heard; });
        heard = announcement();
        return announced;
    }

    QString heard;
    // The order of these members matters: the language is set up and the platform exists before
    // the window is built, and the driver comes after the window it refers to. They are destroyed
    // in the reverse order.
    Translations language{Spoken};
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

using AccessibilityTest = BoardSpeechTest<Language::TraditionalChinese>;

TEST_F(AccessibilityTest, TheBoardIsATableOfCellsNamedByTheirCoordinatesAndStones)
{
    QAccessibleInterface* table = board();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("棋盤，4 x 4"));
    EXPECT_TRUE(table->state().focusable);
    ASSERT_EQ(table->childCount(), 16);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->tableInterface()->columnCount(), 4);
    // Indexes count from 0 while the labels are those of the move notation, so index 2 is column
    // "c" and row "3".
    EXPECT_EQ(table->tableInterface()->columnDescription(2), QStringLiteral("c"));
    EXPECT_EQ(table->tableInterface()->rowDescription(2), QStringLiteral("3"));

    // Row by row from the top, as the move list names the cells; Black may play on four of them.
    const QStringList names{
        QStringLiteral("a1，空"), QStringLiteral("b1，空"), QStringLiteral("c1，空，可下"), QStringLiteral("d1，空"),
        QStringLiteral("a2，空"), QStringLiteral("b2，黑"), QStringLiteral("c2，白"), QStringLiteral("d2，空，可下"),
        QStringLiteral("a3，空，可下"), QStringLiteral("b3，白"), QStringLiteral("c3，黑"), QStringLiteral("d3，空"),
        QStringLiteral("a4，空"), QStringLiteral("b4，空，可下"), QStringLiteral("c4，空"), QStringLiteral("d4，空")};
    // The width of one cell in pixels, from which the expected screen rectangles below are worked
    // out.
    const int side = view()->width() / 4;
    for (int index = 0; index < 16; ++index) {
        QAccessibleInterface* child = table->child(index);
        ASSERT_NE(child, nullptr) << index;
        const QString name = child->text(QAccessible::Name);
        EXPECT_EQ(name, names[index]);
        EXPECT_EQ(child->role(), QAccessible::Cell) << name.toStdString();
        // Interfaces are compared as pointers here and below, so asking again for the table or a
        // cell has to give the same object, not an equal new one.
        EXPECT_EQ(child->parent(), table);
        EXPECT_EQ(table->indexOfChild(child), index);
        // Children run along the rows: index 6 is column 6 % 4 = 2 and row 6 / 4 = 1, which is c2.
        const QPoint at(index % 4, index / 4);
        EXPECT_EQ(child->tableCellInterface()->columnIndex(), at.x());
        EXPECT_EQ(child->tableCellInterface()->rowIndex(), at.y());
        EXPECT_EQ(child->rect(), QRect(view()->mapToGlobal(at * side), QSize(side, side))) << name.toStdString();
        // Goes the other way, from a screen point in the middle of the cell back to the cell, as a
        // screen reader does for the mouse pointer.
        EXPECT_EQ(table->childAt(child->rect().center().x(), child->rect().center().y()), child);
        // Only the legal cells can be pressed; every cell takes the focus.
        const bool legal = name.endsWith(QStringLiteral("可下"));
        EXPECT_TRUE(child->state().focusable) << name.toStdString();
        EXPECT_EQ(child->state().disabled, !legal) << name.toStdString();
        EXPECT_EQ(child->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), legal)
            << name.toStdString();
        EXPECT_TRUE(child->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    }
    EXPECT_EQ(table->child(16), nullptr);
}

TEST_F(AccessibilityTest, TheKeyboardCursorsCellHasTheFocus)
{
    EXPECT_EQ(board()->focusChild(), nullptr) << "not while the board lacks the focus";
    EXPECT_FALSE(cell("a1")->state().focused);
    view()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(board()->focusChild(), cell("a1"));
    EXPECT_TRUE(cell("a1")->state().focused);

    // The cursor starts on a1, so one step right and one down bring it to b2.
    QTest::keyClick(view(), Qt::Key_Right);
    QTest::keyClick(view(), Qt::Key_Down);
    EXPECT_EQ(board()->focusChild(), cell("b2"));
    EXPECT_TRUE(cell("b2")->state().focused);
    EXPECT_FALSE(cell("a1")->state().focused);

    // The focus action moves the cursor as the arrow keys do, from wherever the focus was.
    driver.control("depthBox")->setFocus();
    cell("d4")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(QApplication::focusWidget(), view());
    EXPECT_EQ(view()->cursorCell(), QPoint(3, 3));
    EXPECT_EQ(board()->focusChild(), cell("d4"));
    // Pressing a cell that is no legal move does nothing.
    cell("d4")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets a move that was wrongly started run to its end, so that it would show in the move list
    // checked next.
    driver.waitIdle();
    EXPECT_TRUE(window.game().moves().empty());
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
}

TEST_F(AccessibilityTest, PressingACellPlaysItAndTheScreenReaderHearsBothMovesAndTheCellsChange)
{
    view()->setFocus();
    // c1 is legal for Black because White's c2 lies between it and Black's c3; that one stone is
    // what the announcement must name as turned.
    cell("c1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    driver.waitIdle();
    ASSERT_TRUE(waitForAnnouncement());
    const std::vector<Move>& moves = window.game().moves();
    ASSERT_EQ(moves.size(), 2u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(moves[0], (Move{Black, 2, 0, std::nullopt, PlayerKind::Person}));
    EXPECT_EQ(view()->cursorCell(), QPoint(2, 0)) << "the cursor goes to the cell pressed";

    // Black's move with the stone it turned, White's answer, whose move it is and the stones.
    const QString reply = QString::fromStdString(CellName(moves[1].x, moves[1].y));
    const QString said = announcement();
    EXPECT_TRUE(said.startsWith(QStringLiteral("黑下 c1，翻 c2。 白下 %1，翻 ").arg(reply))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("。 輪到黑下。 %1。").arg(driver.stoneCount()))) << said.toStdString();
    // The cursor cell carries it too, for a screen reader that reads what changes on the focus.
    EXPECT_EQ(cell("c1")->text(QAccessible::Description), said);
    EXPECT_TRUE(cell("c1")->text(QAccessible::Name).startsWith(QStringLiteral("c1，黑")));
    // The temporary byte array lives until the end of the whole expression, so the pointer passed
    // to nameOf stays valid during the call.
    EXPECT_TRUE(nameOf(reply.toLatin1().constData()).endsWith(QStringLiteral("，白，最後一手")));
    QTest::keyClick(view(), Qt::Key_Left);
    EXPECT_EQ(cell("b1")->text(QAccessible::Description), QString()) << "until the cursor moves on";
    EXPECT_EQ(announcement(), said) << "the board keeps it";
}

TEST_F(AccessibilityTest, WhileTheComputerThinksNoCellCanBePressed)
{
    // On 8 x 8 the computer thinks for the whole half second.
    driver.setSize(8);
    driver.pressNewBoard();
    // Has to be set before the click, since the click starts the computer's answer.
    window.setSecondsPerMove(0.5);
    const int side = view()->width() / 8;
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(4 * side + side / 2, 2 * side + side / 2));  // e3
    // The checks that follow mean something only while the search is still running, so the test
    // stops here if it has already ended.
    ASSERT_TRUE(window.moveRunning());
    ASSERT_EQ(board()->childCount(), 64);
    for (int index = 0; index < 64; ++index) {
        EXPECT_TRUE(board()->child(index)->state().disabled) << index;
        EXPECT_FALSE(board()->child(index)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Row 2, column 4 counted from 0: 2 * 8 + 4 = 20 is e3.
    EXPECT_EQ(board()->child(2 * 8 + 4)->text(QAccessible::Name), QStringLiteral("e3，黑，最後一手"))
        << "the person's stone is there at once";
    driver.waitIdle();
    // The number of legal cells depends on White's answer, so only the presence of one is checked.
    int playable = 0;
    for (int index = 0; index < 64; ++index)
        playable += board()->child(index)->state().disabled ? 0 : 1;
    EXPECT_GT(playable, 0) << "Black may play again once the computer has answered";
}

TEST_F(AccessibilityTest, ANewBoardUndoAndTheHintAreAnnounced)
{
    driver.clickCell(2, 0);
    ASSERT_TRUE(waitForAnnouncement());
    // One undo takes back White's answer as well as Black's move, which is why the start position
    // with two stones each and Black to move is expected.
    driver.trigger("undoAction");
    ASSERT_TRUE(waitForAnnouncement());
    EXPECT_EQ(announcement(), QStringLiteral("開始的局面。 輪到黑下。 黑 2 : 白 2。"));

    driver.trigger("hintAction");
    ASSERT_TRUE(waitForAnnouncement());
    // The hint is an optional column and row; it is checked before use because the lines below
    // read both.
    const auto& hint = window.gamePlay().hint();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(announcement().startsWith(QStringLiteral("提示：%1").arg(QString::fromStdString(CellName(hint->first, hint->second)))))
        << announcement().toStdString();
    EXPECT_TRUE(nameOf(CellName(hint->first, hint->second).c_str()).endsWith(QStringLiteral("，可下，提示")));

    driver.setSize(6);
    driver.pressNewBoard();
    ASSERT_TRUE(waitForAnnouncement());
    EXPECT_EQ(announcement(), QStringLiteral("新的一局，6 x 6。 輪到黑下。 黑 2 : 白 2。"));
    EXPECT_EQ(board()->childCount(), 36);
    EXPECT_EQ(board()->text(QAccessible::Name), QStringLiteral("棋盤，6 x 6"));
}

TEST_F(AccessibilityTest, APassAndTheResultAreAnnouncedAndNoCellIsLeftToPress)
{
    // White's only move leaves Black nothing: Black must pass, then White fills the board.
    driver.setPosition("BB.B/BWBW/WWBB/WB.W", 4, Side::White);
    driver.setDepth(0);
    driver.pressComputerMove();
    ASSERT_TRUE(waitForAnnouncement());
    EXPECT_TRUE(announcement().contains(QStringLiteral("黑沒有可下的位置：請按 PASS。"))) << announcement().toStdString();
    // The game is not over here, yet no cell may offer a move, because passing is all Black can
    // do.
    for (int index = 0; index < 16; ++index)
        EXPECT_TRUE(board()->child(index)->state().disabled) << index;

    // P passes from the board, as the PASS button does.
    view()->setFocus();
    // This one key press brings the game to its end: Black's pass is followed by the computer's
    // last move for White, so the pass and the result are looked for in the same announcement.
    QTest::keyClick(view(), Qt::Key_P);
    driver.waitIdle();
    ASSERT_TRUE(waitForAnnouncement());
    EXPECT_TRUE(announcement().contains(QStringLiteral("黑 PASS"))) << announcement().toStdString();
    EXPECT_TRUE(announcement().contains(QStringLiteral("白勝 11 : 5"))) << announcement().toStdString();
}

// A whole game played as a person who cannot see the board plays it: the cells to play are found
// in the accessible table alone, the cursor goes there by the arrow keys, and Enter plays.
TEST_F(AccessibilityTest, AWholeGameFromTheScreenReaderAndTheKeyboard)
{
    QWidget* boardView = view();
    // Starts from the control just before the board in the tab order, so a single Tab must land on
    // the board. Putting another control between them breaks this check.
    driver.control("partnerAddressBox")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boardView) << "Tab reaches the board";
    int moves = 0;
    // Each round is one turn of Black with White's answer. A 4 x 4 board starts with 12 empty
    // cells, so 20 rounds leave room for passes, and the limit stops a game that makes no
    // progress; the gameOver check after the loop then fails.
    while (moves < 20 && !window.gamePlay().gameOver()) {
        QAccessibleInterface* target = nullptr;
        // Takes the first cell that is not disabled, row by row. If there is none while the game
        // goes on, Black has to pass.
        for (int index = 0; index < board()->childCount() && !target; ++index)
            if (!board()->child(index)->state().disabled)
                target = board()->child(index);
        if (!target) {
            EXPECT_TRUE(announcement().contains(QStringLiteral("PASS"))) << announcement().toStdString();
            QTest::keyClick(boardView, Qt::Key_P);
            driver.waitIdle();
        } else {
            const QPoint goal(target->tableCellInterface()->columnIndex(), target->tableCellInterface()->rowIndex());
            // Goes to the row first and then to the column, of each pair of loops at most one
            // running: from c1 to b4 that is three times Down and once Left. The loops end only if
            // every key press moves the cursor by one cell towards the goal.
            while (view()->cursorCell().y() < goal.y())
                QTest::keyClick(boardView, Qt::Key_Down);
            while (view()->cursorCell().y() > goal.y())
                QTest::keyClick(boardView, Qt::Key_Up);
            while (view()->cursorCell().x() < goal.x())
                QTest::keyClick(boardView, Qt::Key_Right);
            while (view()->cursorCell().x() > goal.x())
                QTest::keyClick(boardView, Qt::Key_Left);
            EXPECT_TRUE(target->state().focused);
            QTest::keyClick(boardView, Qt::Key_Return);
            driver.waitIdle();
        }
        ASSERT_TRUE(waitForAnnouncement()) << "every turn is heard";
        // The target serves only as a sign that a stone was played. The cell's name comes from the
        // cursor, which stays where Enter was pressed.
        if (target) {
            const QString played = QString::fromStdString(CellName(view()->cursorCell().x(), view()->cursorCell().y()));
            EXPECT_TRUE(announcement().startsWith(QStringLiteral("黑下 %1").arg(played))) << announcement().toStdString();
        }
        ++moves;
    }
    EXPECT_TRUE(window.gamePlay().gameOver());
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
    // Who wins depends on the engine's answers, so a win for either side or a draw is accepted.
    EXPECT_TRUE(announcement().contains(QStringLiteral("勝")) || announcement().contains(QStringLiteral("平手")))
        << announcement().toStdString();
}

using EnglishAccessibilityTest = BoardSpeechTest<Language::English>;

TEST_F(EnglishAccessibilityTest, TheBoardSpeaksEnglish)
{
    EXPECT_EQ(board()->text(QAccessible::Name), QStringLiteral("Board, 4 x 4"));
    EXPECT_EQ(nameOf("c1"), QStringLiteral("c1, empty, legal move"));
    EXPECT_EQ(nameOf("b2"), QStringLiteral("b2, black"));
    // The same move as in the Chinese test, c1 turning c2. White's cell is left open, as the
    // engine picks it.
    driver.clickCell(2, 0);
    ASSERT_TRUE(waitForAnnouncement());
    EXPECT_TRUE(announcement().startsWith(QStringLiteral("Black played c1, turning c2. White played "))) << announcement().toStdString();
    EXPECT_TRUE(nameOf("c1").startsWith(QStringLiteral("c1, black")));
}

}  // namespace
}  // namespace reversi
