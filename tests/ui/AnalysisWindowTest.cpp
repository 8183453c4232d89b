#include "board/BoardText.h"
#include "board/Ggf.h"
#include "board/Rules.h"
#include "play/GamePlay.h"
#include "ui/BoardDrawing.h"
#include "ui/MainWindow.h"
#include "ui/PositionEditor.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The analysis as the window shows it: the values on the board, the game graph and its mistakes,
// the position editor, and the strength of the computer.
namespace reversi {
namespace {

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The picture of the current position without marks or values.
    QImage plainPicture() const
    {
        QImage picture(driver.picture().size(), QImage::Format_RGB32);
        PaintGrid(picture, window.game().board().BoardSize);
        PaintStones(picture, window.game().board());
        return picture;
    }

    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(AnalysisWindowTest, TheValuesOfTheMovesAreDrawnOnlyWhileTheAnalysisIsOn)
{
    EXPECT_EQ(driver.picture(), plainPicture()) << "off at first: the board as always";
    driver.trigger("analysisAction");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.gamePlay().analysis().has_value(); }));
    QTest::qWait(10);
    const QImage withValues = driver.picture();
    EXPECT_NE(withValues, plainPicture());
    // The values stand in the legal cells: the cells without a move look as without the analysis.
    const int cell = driver.picture().width() / 6;
    EXPECT_EQ(withValues.copy(0, 0, cell, cell), plainPicture().copy(0, 0, cell, cell));
    EXPECT_NE(withValues.copy(1 * cell, 3 * cell, cell, cell), plainPicture().copy(1 * cell, 3 * cell, cell, cell));
    EXPECT_TRUE(driver.control<QLabel>("analysisLegend")->isVisible());

    driver.trigger("analysisAction");
    EXPECT_EQ(driver.picture(), plainPicture());
    EXPECT_FALSE(driver.control<QLabel>("analysisLegend")->isVisible());
}

TEST_F(AnalysisWindowTest, ASetUpPositionStartsAGameThatItsRecordKeeps)
{
    driver.trigger("setUpPositionAction");
    auto* editor = window.findChild<PositionEditor*>(QStringLiteral("positionEditor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // An empty board: nobody can move, which the editor explains rather than start.
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("editorClearButton")), Qt::LeftButton);
    editor->accept();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->findChild<QLabel*>(QStringLiteral("editorNote"))->text().isEmpty());

    editor->setBrush(PositionEditor::Brush::Black);
    for (const QPoint cell : {QPoint(0, 0), QPoint(2, 0)})
        editor->paintCell(cell.x(), cell.y());
    editor->setBrush(PositionEditor::Brush::White);
    editor->paintCell(1, 0);
    editor->findChild<QComboBox*>(QStringLiteral("editorSideBox"))->setCurrentIndex(1);
    editor->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<PositionEditor*>(); }));
    const BoardModel start = ParseBoardText("BWB.../....../....../....../....../......", 6);
    EXPECT_EQ(window.game().startPosition(), start);
    EXPECT_EQ(window.game().sideToMove(), Side::White);
    EXPECT_EQ(driver.caption(), QStringLiteral("白下"));

    // The game played from there goes into its record with its start.
    driver.clickCell(3, 0);
    const GameRecord record = ReadGgf(WriteGgf(window.game(), window.recordTags()));
    EXPECT_EQ(record.game.startPosition(), start);
    EXPECT_EQ(record.game.startSide(), Side::White);
    ASSERT_EQ(record.game.moves().size(), window.game().moves().size());
    EXPECT_EQ(record.game.board(), window.game().board());
}

TEST_F(AnalysisWindowTest, TheGameGraphJudgesTheMovesAndMarksTheMistakesInTheMoveList)
{
    driver.setDepth(1);
    for (int i = 0; i < 3; ++i) {
        const BoardModel& board = window.game().board();
        for (int cell = board.CellCount - 1; cell >= 0; --cell)  // the last legal cell: no good moves
            if (CanPlace(board, Colour(window.game().sideToMove()), cell / 6, cell % 6)) {
                driver.clickCell(cell / 6, cell % 6);
                break;
            }
    }
    driver.trigger("moveListAction");
    driver.trigger("gameGraphAction");
    driver.control<QSpinBox>("graphDepthBox")->setValue(2);
    auto* threshold = driver.control<QDoubleSpinBox>("mistakeThresholdBox");
    threshold->setValue(0.5);
    const auto* rows = driver.control<QListWidget>("moveListRows");
    // Some of these moves lost half a disc or more; every one marked is so in the list too.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int row = 1; row < rows->count(); ++row)
            if (rows->item(row)->text().endsWith(QStringLiteral("▲")))
                return true;
        return false;
    }, 10000));
    threshold->setValue(64);
    for (int row = 1; row < rows->count(); ++row)
        EXPECT_FALSE(rows->item(row)->text().endsWith(QStringLiteral("▲"))) << "no move loses a whole board";
}

TEST_F(AnalysisWindowTest, TheStrongComputerScoresItsMoveInDiscs)
{
    driver.trigger("strongStrengthAction");
    EXPECT_EQ(window.gamePlay().strength(), Strength::Strong);
    driver.pressComputerMove();
    const MoveScore score = *window.game().moves().back().score;
    EXPECT_TRUE(score.strong());
    EXPECT_TRUE(driver.evaluation().contains(QLatin1Char('.'))) << driver.evaluation().toStdString();
    driver.trigger("classicStrengthAction");
    driver.pressComputerMove();
    EXPECT_FALSE(window.game().moves().back().score->strong());
}

}  // namespace
}  // namespace reversi
