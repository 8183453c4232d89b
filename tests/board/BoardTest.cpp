/*
 * Checks how BoardModel sets up a board and its direction table, and how board text is read and
 * written. The start positions are compared as whole texts, so they rely on FormatBoardText, which
 * the text tests check together with ParseBoardText. Other tests look at single cells, to fix
 * where stones are stored and what a reset leaves outside its square.
 */
#include "board/Board.h"
#include "board/BoardText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace reversi {
namespace {

// A board size and the text expected after a reset, with the rows from the top parted by '/'.
struct StartPosition {
    int size;
    const char* rows;
};

class StartPositionTest : public ::testing::TestWithParam<StartPosition> {};

TEST_P(StartPositionTest, ResetPutsTheFourStonesAndEmptiesTheRest)
{
    BoardModel model;
    model.ResetBoard(GetParam().size);
    EXPECT_EQ(model.BoardSize, GetParam().size);
    EXPECT_EQ(model.CellCount, GetParam().size * GetParam().size);
    EXPECT_EQ(FormatBoardText(model), GetParam().rows);
}

// The block's upper left stone stands at size / 2 - 1 in whole numbers, across and down: 1 for
// sizes 4 and 5, 2 for 6, and 9 for 20.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StartPositionTest,
    ::testing::Values(
        StartPosition{4, "..../.BW./.WB./...."},
        // The block of an odd board sits nearer the top and left edges.
        StartPosition{5, "...../.BW../.WB../...../....."},
        StartPosition{6, "....../....../..BW../..WB../....../......"},
        StartPosition{20, "..................../..................../..................../"
                          "..................../..................../..................../"
                          "..................../..................../..................../"
                          ".........BW........./.........WB........./..................../"
                          "..................../..................../..................../"
                          "..................../..................../..................../"
                          "..................../...................."}));

TEST(BoardModelTest, StartStonesAreStoredColumnByColumn)
{
    BoardModel model;
    model.ResetBoard(20);
    // The block covers 9 and 10 both ways, so its cells are 189, 190, 209 and 210, with Black
    // where the two coordinates are equal.
    EXPECT_EQ(model.board.cells[9 * 20 + 9], Black);
    EXPECT_EQ(model.board.cells[9 * 20 + 10], White);
    EXPECT_EQ(model.board.cells[10 * 20 + 9], White);
    EXPECT_EQ(model.board.cells[10 * 20 + 10], Black);
}

TEST(BoardModelTest, SmallerResetLeavesOutsideCellsAndLargerResetClearsItsWholeSquare)
{
    BoardModel model;
    model.ResetBoard(10);
    // Two stones outside a square of 6, where coordinates end at 5, and a foreign letter inside
    // it, which the smaller reset has to clear.
    model.board.at(9, 0) = Black;
    model.board.at(7, 7) = White;
    model.board.at(0, 5) = 'Q';

    model.ResetBoard(6);
    EXPECT_EQ(FormatBoardText(model), "....../....../..BW../..WB../....../......");
    EXPECT_EQ(model.board.at(9, 0), Black);
    EXPECT_EQ(model.board.at(7, 7), White);

    // The stones left at (9, 0) and (7, 7) lie inside the board again, so this reset must clear
    // them or they would show up as stones in play.
    model.ResetBoard(10);
    BoardModel fresh;
    fresh.ResetBoard(10);
    EXPECT_EQ(FormatBoardText(model), FormatBoardText(fresh));
}

TEST(BoardModelTest, DirectionsAreTheEightDistinctStepsInOrder)
{
    BoardModel model;
    // The table of a new model is all zeros, so InitDirections has to run before the directions
    // are used as steps.
    EXPECT_EQ(model.Directions, DirectionTable{});
    model.InitDirections();
    // The order is part of the check: it starts at (1, 0) and, with y counted downwards, turns
    // counterclockwise on the screen.
    const DirectionTable expected{{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    EXPECT_EQ(model.Directions, expected);
}

TEST(BoardTextTest, ReadsRowsFromTheTopAndKeepsForeignLetters)
{
    // Blanks are skipped and a line feed parts rows as well as '/' does; formatting then gives the
    // plain form with slashes only.
    const BoardModel model = ParseBoardText("B... /.W../ ..Q. \n ...x", 4);
    EXPECT_EQ(model.board.at(0, 0), Black);
    EXPECT_EQ(model.board.at(1, 1), White);
    EXPECT_EQ(model.board.at(2, 2), 'Q');
    EXPECT_EQ(model.board.at(3, 3), 'x');
    EXPECT_EQ(model.board.at(3, 0), Empty);
    EXPECT_EQ(FormatBoardText(model), "B.../.W../..Q./...x");
}

TEST(BoardTextTest, RefusesBadInputNamingTheProblem)
{
    // Sizes 3 and 21 lie just outside the range, and their cell counts are wrong as well, so the
    // message has to name the size. 15 and 17 miss the 16 cells of a board of 4 by one. The last
    // two texts do have 16 cells, which leaves the unknown character as their only problem.
    const struct {
        const char* text;
        int size;
        const char* problem;
    } cases[] = {
        {"....", 3, "outside 4..20"},
        {"................", 21, "outside 4..20"},
        {"...............", 4, "15 cells"},
        {".................", 4, "17 cells"},
        {"......1.........", 4, "'1'"},
        {"......\xB6\xC2........", 4, "0xB6"},
    };
    for (const auto& c : cases) {
        // Getting past the call means that the text was accepted, which is a failure. An exception
        // of another type is not caught here and fails the test too.
        try {
            ParseBoardText(c.text, c.size);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace reversi
