#include "board/BoardText.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/Search.h"
#include "engine/TrialCounter.h"
#include "support/FakeHosts.h"
#include "support/Outcome.h"
#include "support/SearchCases.h"

#include <gtest/gtest.h>

#include <string>

namespace reversi {
namespace {

using testing::Outcome;
using testing::RecordingHost;

BoardModel StartPosition(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

Outcome FastSearch(const BoardModel& model, int depth, char colour, RecordingHost& host)
{
    AlphaBetaSearch search(model, host);
    Outcome outcome;
    outcome.score = search.SearchMove(depth, colour, outcome.x, outcome.y);
    return outcome;
}

Outcome FastSearch(const BoardModel& model, int depth, char colour)
{
    RecordingHost host;
    host.depth = depth;
    return FastSearch(model, depth, colour, host);
}

Outcome ReferenceSearch(BoardModel model, int depth, char colour, RecordingHost& host)
{
    FullWidthSearch search(model, host);
    Outcome outcome;
    outcome.score = search.SearchMove(depth, colour, outcome.x, outcome.y);
    return outcome;
}

Outcome EntrySearch(BoardModel& model, int depth, char colour, RecordingHost& host)
{
    Outcome outcome;
    outcome.score = SearchMove(model, host, depth, colour, outcome.x, outcome.y);
    return outcome;
}

TEST(AlphaBetaSearchTest, KnownResultsOfTheCountingRule)
{
    // White's (0, 0) scores best on its own but leaves Black without a reply: from depth 1 on it
    // is not compared at all.
    const BoardModel wipeOut = ParseBoardText(".BW./WWBB/WWB./W...", 4);
    // Black's only move takes White's last stone.
    const BoardModel lone = ParseBoardText("BW../..../..../....", 4);
    const BoardModel noMove = ParseBoardText("BBBB/BBBB/BB../....", 4);
    const BoardModel lastCell = ParseBoardText("BBBB/BBBB/BBBB/BBW.", 4);
    const struct {
        BoardModel model;
        int depth;
        char colour;
        Outcome expected;
    } cases[] = {
        {wipeOut, 0, White, {-22, 0, 0}},
        {wipeOut, 1, White, {-6, 3, 0}},
        {wipeOut, 2, White, {-25, 3, 0}},
        {wipeOut, 3, White, {-16, 3, 0}},
        {lone, 0, Black, {13, 2, 0}},
        {lone, 1, Black, {NoMoveForBlack, -1, -1}},
        {lone, 4, Black, {NoMoveForBlack, -1, -1}},
        {noMove, 0, White, {NoMoveForWhite, -1, -1}},
        {noMove, 3, White, {NoMoveForWhite, -1, -1}},
        // Filling the board is a leaf at any depth, with the whole-board bonus.
        {lastCell, 3, Black, {1060, 3, 3}},
        // Four moves of equal score: the first in scan order, at every depth.
        {StartPosition(6), 0, Black, {8, 1, 3}},
        {StartPosition(6), 4, Black, {8, 1, 3}},
        {StartPosition(6), 0, White, {-8, 1, 2}},
        {StartPosition(4), 1, Black, {-1, 0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FastSearch(c.model, c.depth, c.colour), c.expected)
            << FormatBoardText(c.model) << " depth " << c.depth << " " << c.colour;
}

TEST(AlphaBetaSearchTest, MatchesTheIndependentResultsAndTrialCounts)
{
    for (const auto& c : testing::LoadSearchCases()) {
        BoardModel model = ParseBoardText(c.rows, c.size);
        const Board before = model.board;
        RecordingHost host;
        host.depth = c.depth;
        // The public entry: the fast engine, or the full-width search where other letters are in play.
        EXPECT_EQ(EntrySearch(model, c.depth, c.colour, host), (Outcome{c.score, c.x, c.y})) << c.rows;
        EXPECT_EQ(CountTrialMoves(model, c.depth, c.colour), c.trialMoves) << c.rows;
        EXPECT_EQ(model.board, before);
    }
}

TEST(AlphaBetaSearchTest, ProgressCaptionsMatchTheFullWidthSearch)
{
    const struct {
        BoardModel model;
        int searchDepth;
        int depthBox;
        char colour;
    } cases[] = {
        {StartPosition(4), 3, 3, Black},
        {StartPosition(6), 3, 3, White},
        {StartPosition(8), 4, 4, Black},
        {ParseBoardText("BBBB/BBBB/BB../....", 4), 2, 2, White},  // no legal move: still every cell
        {StartPosition(6), 3, 5, Black},                          // the box shows another depth: none
    };
    for (const auto& c : cases) {
        RecordingHost reference;
        RecordingHost fast;
        reference.depth = fast.depth = c.depthBox;
        const Outcome expected = ReferenceSearch(c.model, c.searchDepth, c.colour, reference);
        EXPECT_EQ(FastSearch(c.model, c.searchDepth, c.colour, fast), expected);
        EXPECT_EQ(fast.statuses, reference.statuses) << FormatBoardText(c.model);
    }
}

TEST(AlphaBetaSearchTest, StopAtARootStepEndsTheSearch)
{
    BoardModel model = StartPosition(8);
    const Board before = model.board;
    RecordingHost host;
    host.depth = 8;
    int steps = 0;
    host.onPendingEvents = [&] { host.stop = ++steps == 3; };
    AlphaBetaSearch search(model, host);
    int x = 0, y = 0;
    search.SearchMove(8, Black, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(host.statuses.size(), 3u);
    EXPECT_EQ(model.board, before);
}

TEST(AlphaBetaSearchTest, DeepSearchLetsEventsRunAndStopsWhenAsked)
{
    // A search that would run for ages: only the event pump inside the tree can end it.
    BoardModel model = StartPosition(20);
    const Board before = model.board;
    RecordingHost host;
    host.depth = -1;
    host.onPendingEvents = [&] { host.stop = true; };
    AlphaBetaSearch search(model, host);
    int x = 0, y = 0;
    search.SearchMove(20, White, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(host.pendingEventRuns, 1);
    EXPECT_EQ(model.board, before);
}

TEST(AlphaBetaSearchTest, SearchMoveKeepsTheFullWidthSearchWhereTheBitBoardsDoNotApply)
{
    BoardModel unstepped;
    unstepped.ResetBoard(6);  // no step vectors: nothing is legal to the rules
    BoardModel foreign = ParseBoardText("....../....../..BW.Q/..WB../....../......", 6);
    BoardModel miscounted = StartPosition(4);
    miscounted.CellCount = 4;  // the whole-board bonus then goes to any four stones of one colour
    const struct {
        BoardModel* model;
        int depth;
    } cases[] = {{&unstepped, 3}, {&foreign, 3}, {&miscounted, 0}};
    for (const auto& c : cases) {
        RecordingHost host;
        RecordingHost referenceHost;
        const Outcome expected = ReferenceSearch(*c.model, c.depth, Black, referenceHost);
        EXPECT_EQ(EntrySearch(*c.model, c.depth, Black, host), expected) << FormatBoardText(*c.model);
    }

    BoardModel traced = StartPosition(6);
    RecordingHost host;
    host.trace = true;
    EXPECT_EQ(EntrySearch(traced, 2, White, host), FastSearch(traced, 2, White));
    EXPECT_EQ(host.draws, 2 * CountTrialMoves(traced, 2, White));
}

}  // namespace
}  // namespace reversi
