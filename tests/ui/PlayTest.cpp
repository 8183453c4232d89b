#include "board/BoardText.h"
#include "board/Rules.h"
#include "ui/BoardImage.h"
#include "ui/SpinEdit.h"
#include "ui/TForm1.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace reversi {
namespace {

const QString BlackSide = QStringLiteral("黑");
const QString WhiteSide = QStringLiteral("白");

// A shown window whose pauses and message boxes are fakes, so that whole matches run fast.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void setPosition(const char* rows, int size)
    {
        form.boardModel() = ParseBoardText(rows, size);
        form.DrawBoard();
    }

    std::string board() const { return FormatBoardText(form.boardModel()); }

    void pressPixel(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form.Image1, button, {}, QPoint(x, y));
    }

    // Presses the middle of cell (x, y).
    void pressCell(int x, int y)
    {
        const int cell = form.Image1->width() / form.boardModel().BoardSize;
        pressPixel(x * cell + cell / 2, y * cell + cell / 2);
    }

    testing::FakePlatform platform;
    TForm1 form{platform};
};

TEST_F(PlayTest, ComputerPlaysTheOpeningAndHandsTheTurnOver)
{
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(board(), "....../....../..BW../.BBB../....../......");
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估:8"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("白下"));
    EXPECT_EQ(form.ComboBox1->currentText(), WhiteSide);
    EXPECT_EQ(platform.pauses, 4);
}

TEST_F(PlayTest, ComputerPassesWhenItsSideHasNoMove)
{
    setPosition("BBBB/BBBB/BB../....", 4);
    form.ComboBox1->setEditText(WhiteSide);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(board(), "BBBB/BBBB/BB../....");
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估"));
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑下"));
}

TEST_F(PlayTest, DecidedBoardOnlyShowsTheResult)
{
    setPosition("WWWW/WWWW/WWWW/BBBB", 4);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("白勝"));
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
    EXPECT_EQ(board(), "WWWW/WWWW/WWWW/BBBB");
}

TEST_F(PlayTest, ComputerMoveThatFillsTheBoardShowsTheResult)
{
    setPosition("BBBB/BBBB/BBBB/BBW.", 4);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(board(), "BBBB/BBBB/BBBB/BBBB");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑勝"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估:1060"));
    EXPECT_EQ(form.ComboBox1->currentText(), WhiteSide);
}

TEST_F(PlayTest, TypedDepthOutOfRangeIsHeldInRange)
{
    setPosition("..../.BW./.WB./....", 4);
    form.SpinEdit2->selectAll();
    QTest::keyClicks(form.SpinEdit2, QStringLiteral("-3"));
    form.BitBtn2Click();  // the box still holds the typed text: no button took the focus
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估:8"));  // depth 0; depth 1 would score -1
}

TEST_F(PlayTest, PersonsMoveWithAnyButtonTurnsStonesAndTheComputerAnswers)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        form.BitBtn1Click();
        pressPixel(100, 250, button);  // cell (1, 3)
        const BoardModel& model = form.boardModel();
        EXPECT_EQ(model.board.at(1, 3), Black);
        EXPECT_EQ(model.board.at(2, 3), Black);
        int stones = 0;
        for (char cell : FormatBoardText(model))
            stones += cell == Black || cell == White;
        EXPECT_EQ(stones, 6) << "the person's stone and the computer's answer";
        EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("黑下"));
    }
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
}

TEST_F(PlayTest, PersonPlaysWhiteWhenTheSelectorSaysSo)
{
    form.ComboBox1->setEditText(WhiteSide);
    pressCell(1, 2);
    EXPECT_EQ(form.boardModel().board.at(1, 2), White);
    EXPECT_EQ(form.boardModel().board.at(2, 2), White);
    EXPECT_EQ(form.ComboBox1->currentText(), WhiteSide);
}

TEST_F(PlayTest, IllegalCellsAreRefusedWithTheMessage)
{
    const std::string before = board();
    for (const QPoint at : {QPoint(499, 0), QPoint(0, 0), QPoint(207, 207), QPoint(499, 499)})
        pressPixel(at.x(), at.y());
    EXPECT_EQ(platform.messageBoxes, QStringList(4, QStringLiteral("無法下這裡")));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑白棋"));
}

TEST_F(PlayTest, PersonsMoveThatFillsTheBoardEndsTheMatch)
{
    setPosition("WWWW/WWWW/WWWW/WWB.", 4);
    form.ComboBox1->setEditText(WhiteSide);
    pressCell(3, 3);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("白勝"));
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
    EXPECT_EQ(platform.pauses, 0) << "the computer does not move";
}

TEST_F(PlayTest, PassHandsTheTurnToTheComputer)
{
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑下"));
    EXPECT_EQ(form.boardModel().board.at(1, 2), White) << "White's first move in scan order";

    setPosition("BBBB/BBBB/WWWW/WWWW", 4);
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("平手"));
    EXPECT_EQ(form.ComboBox1->currentText(), WhiteSide) << "flipped by the pass, kept by the decided board";
}

TEST_F(PlayTest, InputDuringAComputerTurnDoesNotTouchTheBoard)
{
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    const std::string undisturbed = board();
    form.BitBtn1Click();

    bool sawHeldOff = false;
    platform.onPendingEvents = [&] {
        if (sawHeldOff)
            return;
        sawHeldOff = true;
        EXPECT_TRUE(form.moveRunning());
        EXPECT_FALSE(form.BitBtn1->isEnabled());
        EXPECT_FALSE(form.ComboBox1->isEnabled());
        pressCell(3, 1);  // a legal cell for Black
        form.BitBtn1Click();
        form.BitBtn3Click();
        form.BitBtn2Click();
    };
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(sawHeldOff);
    EXPECT_EQ(board(), undisturbed);
    EXPECT_EQ(form.ComboBox1->currentText(), WhiteSide);
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
    EXPECT_FALSE(form.moveRunning());
    EXPECT_TRUE(form.BitBtn1->isEnabled());
}

TEST_F(PlayTest, ClosingWhileTheComputerThinksEndsTheTurnWithoutAMove)
{
    form.SpinEdit1->setValue(10);
    form.BitBtn1Click();
    form.SpinEdit2->setValue(20);
    const std::string before = board();
    int runs = 0;
    platform.onPendingEvents = [&] {
        if (++runs == 3)
            form.close();
    };
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估"));
    EXPECT_EQ(form.ComboBox1->currentText(), BlackSide);
}

TEST_F(PlayTest, WholeMatchAgainstTheComputerPlaysToTheEnd)
{
    form.SpinEdit2->setValue(1);
    int turns = 0;
    for (; turns < 40 && BoardResult(form.boardModel()) == Undecided; ++turns) {
        const std::string before = board();
        bool moved = false;
        for (int x = 0; x < 6 && !moved; ++x)
            for (int y = 0; y < 6 && !moved; ++y)
                if (CanPlace(form.boardModel(), Black, x, y)) {
                    pressCell(x, y);
                    moved = true;
                }
        if (!moved)
            QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
        if (board() == before)
            break;  // neither side can move: the match stands still
    }
    const char result = BoardResult(form.boardModel());
    ASSERT_NE(result, Undecided) << board();
    const QString expected = result == Black ? QStringLiteral("黑勝")
                             : result == White ? QStringLiteral("白勝")
                                               : QStringLiteral("平手");
    EXPECT_EQ(form.windowTitle(), expected);
    EXPECT_TRUE(platform.messageBoxes.isEmpty());
}

}  // namespace
}  // namespace reversi
