#include "board/BoardText.h"
#include "board/Texts.h"
#include "engine/FullWidthSearch.h"
#include "support/FakeHosts.h"
#include "support/Outcome.h"
#include "support/SearchCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::Outcome;
using testing::RecordingHost;

Outcome Search(BoardModel& model, int depth, char colour, RecordingHost& host)
{
    FullWidthSearch search(model, host);
    Outcome outcome{};
    outcome.score = search.SearchMove(depth, colour, outcome.x, outcome.y);
    return outcome;
}

Outcome Search(BoardModel model, int depth, char colour)
{
    RecordingHost host;
    host.depth = depth;
    return Search(model, depth, colour, host);
}

BoardModel StartPosition(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

TEST(FullWidthSearchTest, KnownResults)
{
    const BoardModel lone = ParseBoardText("BW../..../..../....", 4);
    const BoardModel swapped = ParseBoardText("WB../..../..../....", 4);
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
        // The only move leaves White without a stone: it counts only as a leaf.
        {lone, 0, Black, {13, 2, 0}},
        {lone, 1, Black, {NoMoveForBlack, -1, -1}},
        {lone, 3, Black, {NoMoveForBlack, -1, -1}},
        {swapped, 0, White, {-13, 2, 0}},
        {swapped, 1, White, {NoMoveForWhite, -1, -1}},
        // Filling the board at depth 3 is scored directly, with the whole-board bonus.
        {ParseBoardText("BBBB/BBBB/BBBB/BBW.", 4), 3, Black, {1060, 3, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.model, c.depth, c.colour), c.expected)
            << FormatBoardText(c.model) << " depth " << c.depth << " " << c.colour;
}

TEST(FullWidthSearchTest, ColourWithoutMovesScansEveryCellAndLeavesTheBoard)
{
    BoardModel model = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const Board before = model.board;
    RecordingHost host;
    host.depth = 2;
    EXPECT_EQ(Search(model, 2, White, host), (Outcome{NoMoveForWhite, -1, -1}));
    EXPECT_EQ(model.board, before);
    ASSERT_EQ(host.statuses.size(), 16u);
    EXPECT_EQ(host.statuses.back(), std::string(texts::Thinking) + "100%");
}

TEST(FullWidthSearchTest, ProgressCountsEveryRootCellWithHalvesRoundedUp)
{
    BoardModel model = StartPosition(4);
    RecordingHost host;
    host.depth = 3;
    Search(model, 3, Black, host);
    std::vector<std::string> expected;
    for (const char* percent : {"6", "13", "19", "25", "31", "38", "44", "50", "56", "63", "69", "75",
                                "81", "88", "94", "100"})
        expected.push_back(std::string(texts::Thinking) + percent + "%");
    EXPECT_EQ(host.statuses, expected);

    model = StartPosition(6);
    host.statuses.clear();
    Search(model, 3, Black, host);
    EXPECT_EQ(host.statuses.front(), std::string(texts::Thinking) + "3%");
}

TEST(FullWidthSearchTest, TraceDrawsEveryTrialWithoutChangingTheResult)
{
    BoardModel model = StartPosition(6);
    const Board before = model.board;
    RecordingHost quiet;
    RecordingHost traced;
    traced.trace = true;
    FullWidthSearch plain(model, quiet);
    FullWidthSearch drawn(model, traced);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const int s1 = plain.SearchMove(3, White, x1, y1);
    const int s2 = drawn.SearchMove(3, White, x2, y2);
    EXPECT_EQ((Outcome{s1, x1, y1}), (Outcome{s2, x2, y2}));
    EXPECT_EQ(model.board, before);
    EXPECT_EQ(quiet.draws, 0);
    EXPECT_EQ(traced.draws, 2 * drawn.trialMoves());
}

TEST(FullWidthSearchTest, StopRequestEndsTheSearchWithTheBoardRestored)
{
    BoardModel model = StartPosition(8);
    const Board before = model.board;
    RecordingHost host;
    host.depth = 6;
    int steps = 0;
    host.onPendingEvents = [&] { host.stop = ++steps == 3; };
    FullWidthSearch search(model, host);
    int x = 0, y = 0;
    search.SearchMove(6, Black, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(model.board, before);
    EXPECT_EQ(steps, 3);
}

TEST(FullWidthSearchTest, MatchesTheIndependentResultsAndTrialCounts)
{
    for (const auto& c : testing::LoadSearchCases()) {
        BoardModel model = ParseBoardText(c.rows, c.size);
        const Board before = model.board;
        RecordingHost host;
        host.depth = c.depth;
        FullWidthSearch search(model, host);
        Outcome outcome{};
        outcome.score = search.SearchMove(c.depth, c.colour, outcome.x, outcome.y);
        EXPECT_EQ(outcome, (Outcome{c.score, c.x, c.y})) << c.rows;
        EXPECT_EQ(search.trialMoves(), c.trialMoves) << c.rows;
        EXPECT_EQ(model.board, before);
    }
}

}  // namespace
}  // namespace reversi
