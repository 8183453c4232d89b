#include "board/BoardText.h"
#include "board/Rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace reversi {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells LegalMoves(const BoardModel& model, char colour)
{
    Cells moves;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                moves.emplace_back(x, y);
    return moves;
}

BoardModel StartPosition(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

struct LegalMovesCase {
    int size;
    char colour;
    Cells moves;
};

class StartLegalMovesTest : public ::testing::TestWithParam<LegalMovesCase> {};

TEST_P(StartLegalMovesTest, MatchTheKnownSets)
{
    EXPECT_EQ(LegalMoves(StartPosition(GetParam().size), GetParam().colour), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    StartPositions, StartLegalMovesTest,
    ::testing::Values(LegalMovesCase{4, Black, {{0, 2}, {1, 3}, {2, 0}, {3, 1}}},
                      LegalMovesCase{4, White, {{0, 1}, {1, 0}, {2, 3}, {3, 2}}},
                      LegalMovesCase{5, Black, {{0, 2}, {1, 3}, {2, 0}, {3, 1}}},
                      LegalMovesCase{6, Black, {{1, 3}, {2, 4}, {3, 1}, {4, 2}}},
                      LegalMovesCase{20, Black, {{8, 10}, {9, 11}, {10, 8}, {11, 9}}}));

TEST(CanPlaceTest, RefusesCellsOutsideTheSquareAndOccupiedCells)
{
    const BoardModel model = StartPosition(6);
    for (const auto& [x, y] : Cells{{-1, 3}, {3, -1}, {6, 3}, {3, 6}, {-1, -1}, {20, 0}, {2, 2}, {3, 2}})
        EXPECT_FALSE(CanPlace(model, Black, x, y)) << x << "," << y;
}

TEST(CanPlaceTest, NeedsDirectionsToBeSetUp)
{
    BoardModel model;
    model.ResetBoard(6);
    EXPECT_TRUE(LegalMoves(model, Black).empty());
}

TEST(RulesTest, RunToTheEdgeOrBrokenByAGapTurnsNothing)
{
    // Row 0: W W W to the right edge; row 1: W . B with a gap.
    BoardModel model = ParseBoardText(".WWW/.W.B/..../....", 4);
    EXPECT_FALSE(CanPlace(model, Black, 0, 0));
    EXPECT_FALSE(CanPlace(model, Black, 0, 1));
    PlaceStone(model, Black, 0, 1);
    EXPECT_EQ(FormatBoardText(model), ".WWW/BW.B/..../....");
}

TEST(RulesTest, EdgeMoveTurnsTheRowUpToTheClosingStone)
{
    BoardModel model = ParseBoardText(".WWB/..../..../....", 4);
    ASSERT_TRUE(CanPlace(model, Black, 0, 0));
    PlaceStone(model, Black, 0, 0);
    EXPECT_EQ(FormatBoardText(model), "BBBB/..../..../....");
}

TEST(RulesTest, MoveTurnsEveryClosedDirectionAndOnlyThose)
{
    BoardModel model = ParseBoardText(
        "B.B.B./"
        ".WWW../"
        "BW.WWB/"
        ".WWW../"
        "B.W.B./"
        "..W...", 6);
    ASSERT_TRUE(CanPlace(model, Black, 2, 2));
    PlaceStone(model, Black, 2, 2);
    // Seven directions are closed by a black stone; downwards the run reaches the edge.
    EXPECT_EQ(FormatBoardText(model),
              "B.B.B./"
              ".BBB../"
              "BBBBBB/"
              ".BWB../"
              "B.W.B./"
              "..W...");
}

TEST(RulesTest, PlaceStoneTrustsItsCaller)
{
    BoardModel model = StartPosition(4);
    PlaceStone(model, White, 1, 1);  // on a black start stone: replaces it, turns nothing
    EXPECT_EQ(FormatBoardText(model), "..../.WW./.WB./....");
    PlaceStone(model, Black, 3, 0);  // encloses nothing, still put
    EXPECT_EQ(FormatBoardText(model), "...B/.WW./.WB./....");
    PlaceStone(model, Empty, 2, 2);  // the empty code empties the cell and turns nothing
    EXPECT_EQ(FormatBoardText(model), "...B/.WW./.W../....");
}

TEST(RulesTest, ForeignLetterTurnsWhiteRunsItClosesAndContinuesLines)
{
    // A peer's letter Q: its opponent is White. Along row 0 from (0, 0): W B W W Q.
    BoardModel model = ParseBoardText(".WBWWQ/....../....../....../....../......", 6);
    PlaceStone(model, 'Q', 0, 0);
    // The B between the first and the last W turns along with them.
    EXPECT_EQ(FormatBoardText(model).substr(0, 6), "QQQQQQ");

    // A B after the last W is walked over but not turned.
    model = ParseBoardText(".WBQ../....../....../....../....../......", 6);
    PlaceStone(model, 'Q', 0, 0);
    EXPECT_EQ(FormatBoardText(model).substr(0, 6), "QQBQ..");

    // In CanPlace a stored letter continues a line: W Q B closes for Black.
    model = ParseBoardText(".WQB../....../....../....../....../......", 6);
    EXPECT_TRUE(CanPlace(model, Black, 0, 0));
    // ...but cannot open one: Q W B does not.
    model = ParseBoardText(".QWB../....../....../....../....../......", 6);
    EXPECT_FALSE(CanPlace(model, Black, 0, 0));
}

TEST(BoardResultTest, DecidesOnlyAFullSquareOfStones)
{
    const struct {
        const char* rows;
        char result;
    } cases[] = {
        {"BBBB/BBBB/WWWW/WWWW", Draw},
        {"BBBB/BBBB/BWWW/WWWW", Black},
        {"WBBB/BBBB/WWWW/WWWW", White},
        {".BBB/BBBB/BBBB/BBBB", Undecided},  // one empty cell, whatever the counts
        {"QBBB/BBBB/BBBB/BBBB", Undecided},  // a foreign letter counts for neither side
        {"..../.BB./.BB./....", Undecided},  // one colour gone, empty cells left
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardResult(ParseBoardText(c.rows, 4)), c.result) << c.rows;
}

TEST(BoardResultTest, IgnoresCellsOutsideTheSquare)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BBBB/BBBW", 4);
    model.board.at(10, 10) = Empty;
    EXPECT_EQ(BoardResult(model), Black);
}

}  // namespace
}  // namespace reversi
