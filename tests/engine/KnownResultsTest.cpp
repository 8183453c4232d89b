#include "board/BoardText.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "support/RecordingObserver.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

// Results worked out by hand, which both engines must give: ties go to the first move in scan
// order, a move counts only as a leaf or when the reply search chose a move, a full board is a
// leaf at any depth.
namespace reversi {
namespace {

using testing::Outcome;
using testing::StartPosition;

template <typename Engine>
class KnownResultsTest : public ::testing::Test {
protected:
    static Outcome Search(BoardModel model, int depth, char colour)
    {
        testing::RecordingObserver observer;
        observer.depth = depth;
        Engine search(model, observer);
        return testing::Searched(search, depth, colour);
    }
};

using Engines = ::testing::Types<FullWidthSearch, AlphaBetaSearch>;
TYPED_TEST_SUITE(KnownResultsTest, Engines);

TYPED_TEST(KnownResultsTest, OfTieBreakingCountingAndFullBoards)
{
    // Black's only move takes White's last stone.
    const BoardModel lone = ParseBoardText("BW../..../..../....", 4);
    const BoardModel swapped = ParseBoardText("WB../..../..../....", 4);
    // White's (0, 0) scores best on its own but leaves Black without a reply: from depth 1 on it
    // is not compared at all.
    const BoardModel wipeOut = ParseBoardText(".BW./WWBB/WWB./W...", 4);
    const BoardModel noMove = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const struct {
        BoardModel model;
        int depth;
        char colour;
        Outcome expected;
    } cases[] = {
        {StartPosition(6), 0, Black, {8, 1, 3}},  // four moves scoring 8: the first in scan order
        {StartPosition(6), 4, Black, {8, 1, 3}},
        {StartPosition(6), 0, White, {-8, 1, 2}},
        {StartPosition(4), 0, Black, {8, 0, 2}},
        {StartPosition(4), 1, Black, {-1, 0, 2}},
        {lone, 0, Black, {13, 2, 0}},
        {lone, 1, Black, {NoMoveForBlack, -1, -1}},
        {lone, 4, Black, {NoMoveForBlack, -1, -1}},
        {swapped, 0, White, {-13, 2, 0}},
        {swapped, 1, White, {NoMoveForWhite, -1, -1}},
        {wipeOut, 0, White, {-22, 0, 0}},
        {wipeOut, 1, White, {-6, 3, 0}},
        {wipeOut, 3, White, {-16, 3, 0}},
        {noMove, 0, White, {NoMoveForWhite, -1, -1}},
        {noMove, 3, White, {NoMoveForWhite, -1, -1}},
        // Filling the board at depth 3 is scored directly, with the whole-board bonus.
        {ParseBoardText("BBBB/BBBB/BBBB/BBW.", 4), 3, Black, {1060, 3, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestFixture::Search(c.model, c.depth, c.colour), c.expected)
            << FormatBoardText(c.model) << " depth " << c.depth << " " << c.colour;
}

}  // namespace
}  // namespace reversi
