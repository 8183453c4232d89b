#include "board/BoardText.h"
#include "engine/Evaluate.h"

#include <gtest/gtest.h>

#include <string>

namespace reversi {
namespace {

std::string Filled(int size, char cell) { return std::string(static_cast<std::size_t>(size * size), cell); }

TEST(EvaluateTest, StartPositionsScoreZeroExceptFiveByFive)
{
    for (int size = 4; size <= 20; ++size) {
        BoardModel model;
        model.ResetBoard(size);
        // On 5 x 5 the black stone at (1, 1) and both white stones lie on second lines, while the
        // other black stone is the centre cell.
        EXPECT_EQ(Evaluate(model), size == 5 ? 1 : 0) << size;
    }
}

TEST(EvaluateTest, KnownFigures)
{
    const struct {
        int size;
        std::string rows;
        int score;
    } cases[] = {
        {4, Filled(4, 'B'), 1060},
        {4, Filled(4, 'W'), -1060},
        {6, Filled(6, 'B'), 1128},
        {20, Filled(20, 'B'), 2276},
        {20, Filled(20, 'W'), -2276},
        {4, "WBBB/BBBB/BBBB/BBBB", 50},  // one white corner: no bonus
        {4, ".BBB/BBBB/BBBB/BBBB", 55},  // one empty corner: no bonus
        {4, "BBWW/BBWW/BBWW/BBWW", 0},
        // (0, 1) counts as both an edge and a second-line cell, on every size: 3 + 2 - 1.
        {4, "..../B.../..../....", 4},
        {9, "........./B......../........./........./........./........./........./........./.........", 4},
        {5, "B..../...../..B../...../.....", 8},  // corner 5, centre 3
        {6, "Q...../....../....../....../....../......", 0},  // foreign letters count nowhere
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(ParseBoardText(c.rows, c.size)), c.score) << c.size << " " << c.rows;
}

TEST(EvaluateTest, ReadsOnlyTheSquareInPlay)
{
    BoardModel model;
    model.ResetBoard(20);
    for (char& cell : model.board.cells)
        cell = Black;
    model.ResetBoard(4);
    EXPECT_EQ(Evaluate(model), 0);
}

}  // namespace
}  // namespace reversi
