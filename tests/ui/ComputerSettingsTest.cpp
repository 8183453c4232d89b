/*
 * Checks that the two settings of the computer's play, time per move and perfect endgame, lead to
 * the move and the texts they promise. Each test sets the option, lets the window play or hint,
 * then runs SearchMove or SolveExactly itself on the same position and compares. The fixture
 * gathers the captions shown on the way, since a progress text is gone once the move is done.
 */
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "ui/MainWindow.h"
#include "ui/StatusCaption.h"
#include "FakePlatform.h"
#include "WindowDriver.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

// The computer's play as the Game menu sets it beside the depth box: thinking by time, and a
// perfect endgame from a number of empty cells on.
namespace reversi {
namespace {

class ComputerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject::connect(&window.caption(), &StatusCaption::progressChanged,
                         [this](const QString& caption) { captions.append(caption); });
    }

    bool captionsContain(const QString& text) const
    {
        return std::ranges::any_of(captions, [&](const QString& caption) { return caption.contains(text); });
    }

    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
    QStringList captions;
};

TEST_F(ComputerSettingsTest, ThinkingByTimeNamesTheDepthItReachedAndPlaysThatDepthsMove)
{
    // The answer must be set before the action runs: FakePlatform replies at once, and without a
    // number it counts as cancelled.
    platform.numberTyped = 0.3;
    driver.trigger("timePerMoveAction");
    ASSERT_EQ(platform.numberQuestions.size(), 1u);
    EXPECT_EQ(platform.numberQuestions[0].value, 0) << "the depth box decides by default";

    // A copy from before the move, because the check below has to search the position the computer
    // started from.
    BoardModel start = window.game().board();
    driver.pressComputerMove();
    ASSERT_EQ(window.game().moves().size(), 1u);
    const Move played = window.game().moves().back();
    ASSERT_TRUE(played.score);
    const int depth = played.score->depth;
    ASSERT_GE(depth, 1);

    SearchObserver quiet;
    int x = -1, y = -1;
    // How deep 0.3 seconds reach differs from run to run, so the depth is read from the played
    // move and searched again without a clock.
    const int score = SearchMove(start, quiet, depth, Black, x, y);
    EXPECT_EQ(QPoint(played.x, played.y), QPoint(x, y));
    const QString evaluation = QStringLiteral("評估:%1（深度 %2）").arg(score).arg(depth);
    EXPECT_EQ(driver.evaluation(), evaluation);
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_TRUE(captions.front().startsWith(QStringLiteral("電腦思考 "))) << captions.front().toStdString();
    EXPECT_TRUE(captionsContain(QStringLiteral("（深度 %1）").arg(depth)));

    driver.trigger("undoAction");
    driver.trigger("redoAction");
    EXPECT_EQ(driver.evaluation(), evaluation) << "the move keeps how it was judged";
}

TEST_F(ComputerSettingsTest, PerfectEndgamePlaysTheSolversMoveAndShowsTheExactResult)
{
    // A late 8 x 8 position with White to move and a legal move for it.
    BoardModel model;
    // Takes the first seed whose game is still open and lets White move; with a pass there would
    // be no cell to compare.
    for (std::uint32_t seed = 1;; ++seed) {
        model = testing::RandomGame(8, seed, 52);
        if (BoardResult(model) == Undecided && HasLegalMove(model, White))
            break;
    }
    window.showGame(Game(model, Side::White));
    platform.numberTyped = 12;
    driver.trigger("exactEndgameAction");

    driver.pressComputerMove();
    SearchObserver quiet;
    const ExactResult solved = SolveExactly(model, White, quiet, {});
    const Move played = window.game().moves().back();
    EXPECT_EQ(QPoint(played.x, played.y), QPoint(solved.x, solved.y));
    // The solver is asked for White, while the window shows Black's side: a score of 6 is shown as
    // -6, and -4 as +4. Zero gets no sign.
    const int blacksView = -solved.score;
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估:精確 %1%2").arg(blacksView > 0 ? "+" : "").arg(blacksView));
    EXPECT_TRUE(captionsContain(QStringLiteral("電腦思考 ")));
}

TEST_F(ComputerSettingsTest, TheHintFollowsThePerfectEndgame)
{
    BoardModel model;
    for (std::uint32_t seed = 1;; ++seed) {
        model = testing::RandomGame(6, seed, 26);
        if (BoardResult(model) == Undecided && HasLegalMove(model, Black))
            break;
    }
    window.showGame(Game(model, Side::Black));
    // 36 is the whole 6 x 6 board, so no position on it has too many empty cells for the exact
    // solver.
    window.setExactEmpties(36);
    driver.trigger("hintAction");
    SearchObserver quiet;
    const ExactResult solved = SolveExactly(model, Black, quiet, {});
    EXPECT_TRUE(driver.statusMessage().contains(QStringLiteral("（精確 ")));
    EXPECT_TRUE(driver.statusMessage().startsWith(
        QStringLiteral("提示：%1").arg(QString::fromStdString(CellName(solved.x, solved.y)))));
}

}  // namespace
}  // namespace reversi
