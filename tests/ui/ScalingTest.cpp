#include "ui/BoardPanel.h"
#include "ui/BoardView.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

// The window made larger and smaller: the board picture follows, clicks land in the cell drawn,
// and at the starting size everything is drawn as it always was.
namespace reversi {
namespace {

// The central panel at the starting size with the start position on it, as this program has always
// drawn it. REVERSI_UPDATE_IMAGES=1 writes the picture of the build at hand in its place.
const QString StartPanel = QStringLiteral(REVERSI_SOURCE_DIR "/tests/data/start-panel.png");

class ScalingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* board() const { return driver.control("boardView"); }

    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(ScalingTest, AtTheStartingSizeThePanelIsDrawnAsItAlwaysWas)
{
    ASSERT_EQ(window.centralWidget()->size(), BoardPanel::StartSize);
    // Without the blinking caret of the focused size box.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QImage drawn = window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("REVERSI_UPDATE_IMAGES") == 1) {
        ASSERT_TRUE(drawn.save(StartPanel));
    }
    const QImage expected(StartPanel);
    ASSERT_FALSE(expected.isNull()) << StartPanel.toStdString();
    EXPECT_EQ(drawn, expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ScalingTest, ALargerWindowGrowsTheBoardAndEachCellTakesItsClicks)
{
    window.resize(1000, 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->width() > BoardPanel::StartBoardSide; }));
    EXPECT_EQ(board()->width(), board()->height());
    EXPECT_EQ(driver.picture().size(), board()->size()) << "the picture is drawn at the board's size";
    const int cell = board()->width() / 6;
    auto* view = driver.control<BoardView>("boardView");
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(x * cell + cell / 2, y * cell + cell / 2));
            driver.waitIdle();
            EXPECT_EQ(view->cursorCell(), QPoint(x, y));
        }
    }
    // The clicks on the cells of the start position were refused, but for the four legal ones,
    // the first of which was played, with the computer's answer.
    ASSERT_GE(window.game().moves().size(), 2u);
    EXPECT_EQ(window.game().moves().front(), (Move{Black, 1, 3, std::nullopt, PlayerKind::Person}));
}

// As the move list does (GameRecordWindowTest).
TEST_F(ScalingTest, OpeningTheGameGraphGrowsTheWindowAsFarAsTheScreenHasRoom)
{
    const int windowWidth = window.width();
    driver.trigger("gameGraphAction");
    QTest::qWait(20);
    EXPECT_GT(window.width(), windowWidth);
    EXPECT_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());
}

TEST_F(ScalingTest, ASmallerWindowShrinksTheBoardDownToItsLeast)
{
    window.resize(300, 200);
    QTest::qWait(10);
    EXPECT_GE(window.width(), window.minimumSizeHint().width());
    EXPECT_EQ(board()->width(), BoardPanel::MinBoardSide);
    window.resize(600, 420);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board()->width() > BoardPanel::MinBoardSide; }));
    EXPECT_LT(board()->width(), BoardPanel::StartBoardSide);
    EXPECT_LE(board()->geometry().bottom(), window.centralWidget()->height());
}

TEST_F(ScalingTest, ALongEvaluationNeverWidensTheWindow)
{
    const QSize before = window.size();
    window.setExactEmpties(40);
    driver.setPosition("BBBB/BBBB/BBBB/BBW.", 4);
    driver.pressComputerMove();
    window.setSecondsPerMove(0.2);
    window.setExactEmpties(0);
    driver.pressNewBoard();
    driver.pressComputerMove();
    EXPECT_EQ(window.size(), before);
    const auto* label = driver.control<QLabel>("evaluationLabel");
    EXPECT_EQ(label->toolTip(), label->text()) << "the whole text, however it is laid out";
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
}

}  // namespace
}  // namespace reversi
