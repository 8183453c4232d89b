/*
 * Checks that a Game keeps its moves, the board after each of them and the side to move in
 * agreement while it goes forward, back and off on a new line. Replay is the reference: it
 * rebuilds a board from the start position with PlaceStone, without the positions the game itself
 * gives. The undo test steers goTo with UndoPoint and RedoPoint. Several tests play only passes,
 * which change the side and the number of moves but not the stones.
 */
#include "board/BoardText.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <vector>

namespace reversi {
namespace {

// Plays the first `count` moves from the start by the rules alone.
BoardModel Replay(const Game& game, int count)
{
    BoardModel model = game.startPosition();
    for (int i = 0; i < count; ++i) {
        const Move& move = game.moves()[static_cast<std::size_t>(i)];
        // A pass counts as one of the `count` moves but places nothing. `count` must not exceed
        // the number of recorded moves.
        if (!move.isPass())
            PlaceStone(model, move.colour, move.x, move.y);
    }
    return model;
}

TEST(GameTest, EveryPositionIsTheReplayOfTheMovesBeforeIt)
{
    for (const int size : {4, 5, 8, 13}) {
        const Game game = testing::RandomWholeGame(size, static_cast<std::uint32_t>(size));
        ASSERT_EQ(game.current(), static_cast<int>(game.moves().size()));
        // The size is asserted just before, and a failed assertion ends the test, so the loop
        // below does not run over a game of the wrong length.
        ASSERT_TRUE(game.moves().back().isPass()) << "a game ends with two passes";
        for (int i = 0; i <= game.current(); ++i) {
            EXPECT_EQ(game.positionAfter(i), Replay(game, i)) << size << " after " << i;
            // Position 0 has no move before it. After any other, the turn belongs to the opponent
            // of whoever moved last, also when that move was a pass.
            if (i > 0) {
                EXPECT_EQ(game.sideToMoveAfter(i), OtherSide(SideOf(game.moves()[i - 1].colour)));
            }
        }
    }
}

TEST(GameTest, BackToTheStartAndForwardAgainGivesTheSamePositions)
{
    Game game = testing::RandomWholeGame(6, 7);
    const int end = game.current();
    // Copies, so that the later walk is compared with boards it cannot change.
    std::vector<BoardModel> forward;
    for (int i = 0; i <= end; ++i)
        forward.push_back(game.positionAfter(i));
    while (game.canGoBack()) {
        game.back();
        // current() has already stepped down, so it is the index of the position just reached.
        EXPECT_EQ(game.board(), forward[static_cast<std::size_t>(game.current())]);
    }
    EXPECT_EQ(game.current(), 0);
    EXPECT_EQ(game.sideToMove(), Side::Black);
    while (game.canGoForward()) {
        game.forward();
        EXPECT_EQ(game.board(), forward[static_cast<std::size_t>(game.current())]);
    }
    EXPECT_EQ(game.current(), end);
    // Going back and forward only moves the current point; the list of moves keeps its full
    // length.
    EXPECT_EQ(game.moves().size(), static_cast<std::size_t>(end));
}

TEST(GameTest, AMoveAfterGoingBackDropsTheLaterMoves)
{
    Game game = Game::NewGame(6);
    game.play({Black, 1, 3, std::nullopt});
    game.play({White, 1, 2, std::nullopt});
    game.play({Black, 1, 1, std::nullopt});
    // One move stays played and two lie ahead. The next move replaces both, so the list shrinks
    // from three moves to two.
    game.goTo(1);
    EXPECT_EQ(game.moves().size(), 3u) << "going back keeps the moves for going forward";
    // This answers Black's (1, 3) as well: it encloses the black stone at (3, 3) against the white
    // one at (3, 2).
    game.play({White, 3, 4, std::nullopt});
    EXPECT_EQ(game.moves(), (std::vector<Move>{{Black, 1, 3, std::nullopt}, {White, 3, 4, std::nullopt}}));
    EXPECT_FALSE(game.canGoForward());
    EXPECT_EQ(game.board(), Replay(game, 2));
}

TEST(GameTest, TheBoardInPlayStaysWhereItIsWhileMovesAreAdded)
{
    Game game = Game::NewGame(6);
    // The reference is held across a hundred additions. Storage that moves its elements as it
    // grows, as a std::vector does, would leave it dangling.
    const BoardModel& start = game.board();
    for (int i = 0; i < 100; ++i)
        game.play(Move::Pass(Colour(game.sideToMove())));
    // Addresses are compared, not contents: after passes alone the boards are equal, so equality
    // would prove nothing.
    EXPECT_EQ(&start, &game.positionAfter(0));
}

TEST(GameTest, APassHandsTheMoveOverAndLeavesTheBoard)
{
    Game game = Game::NewGame(4);
    game.play(Move::Pass(Black));
    EXPECT_EQ(game.board(), game.startPosition());
    EXPECT_EQ(game.sideToMove(), Side::White);
    // A second pass in a row is recorded like the first and returns the turn to Black.
    game.play(Move::Pass(White));
    EXPECT_EQ(game.sideToMove(), Side::Black);
    EXPECT_EQ(game.moves(), (std::vector<Move>{Move::Pass(Black), Move::Pass(White)}));
}

TEST(GameTest, TheSideSetWithoutAMoveBelongsToItsPosition)
{
    Game game = Game::NewGame(6);
    game.setSideToMove(Side::White);
    EXPECT_EQ(game.startSide(), Side::White);
    game.play({White, 1, 2, std::nullopt});
    // After White's move it would be Black's turn; this overrides it for position 1 only. Going
    // back and forward again must bring White back, which working out the side from the last move
    // would not.
    game.setSideToMove(Side::White);
    game.back();
    EXPECT_EQ(game.sideToMove(), Side::White);
    game.forward();
    EXPECT_EQ(game.sideToMove(), Side::White);
}

// The points that undo and then redo visit from the end of a game whose moves were made by
// `players` (P the person, C the computer).
struct UndoCase {
    // One letter for each move, in playing order. The points are the numbers of moves played after
    // each step.
    const char* players;
    std::vector<int> undoPoints;
    std::vector<int> redoPoints;
};

TEST(GameTest, UndoTakesBackThePersonsMoveWithTheAnswerAndRedoReplaysIt)
{
    // In "PCPC" each undo takes a person's move with its answer, 4 to 2 to 0. Without an earlier
    // move by the person, the computer's moves go one at a time: "CCPC" goes to 2, then 1, then 0.
    // Redo brings back all the answers that follow, so "PCPCC" jumps from 2 to 5, but it stops
    // before the person's next move, as "PPC" does at 1.
    const UndoCase cases[] = {
        {"PCPC", {2, 0}, {2, 4}},
        {"CCCC", {3, 2, 1, 0}, {1, 2, 3, 4}},
        {"CCPC", {2, 1, 0}, {1, 2, 4}},
        {"PCPCC", {2, 0}, {2, 5}},
        {"PPC", {1, 0}, {1, 3}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        Game game = Game::NewGame(8);
        // Passes carry the kind of player without needing a legal point on the board.
        for (const char* p = c.players; *p; ++p)
            game.play(Move::Pass(Colour(game.sideToMove()), *p == 'P' ? PlayerKind::Person : PlayerKind::Computer));
        std::vector<int> undone;
        // UndoPoint has to lie before the current position each time, or the loop would not end.
        // For the empty game neither loop runs and both lists stay empty.
        while (game.canGoBack()) {
            game.goTo(UndoPoint(game));
            undone.push_back(game.current());
        }
        EXPECT_EQ(undone, c.undoPoints);
        std::vector<int> redone;
        while (game.canGoForward()) {
            game.goTo(RedoPoint(game));
            redone.push_back(game.current());
        }
        EXPECT_EQ(redone, c.redoPoints);
    }
}

TEST(GameTest, ANewGameStartsFromTheStartPosition)
{
    const Game game = Game::NewGame(5);
    BoardModel start;
    start.ResetBoard(5);
    // The expected board is given its directions as well as its stones, so that the comparison is
    // with a complete model.
    start.InitDirections();
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.sideToMove(), Side::Black);
    EXPECT_TRUE(game.moves().empty());
    EXPECT_FALSE(game.canGoBack());
    EXPECT_FALSE(game.canGoForward());
    // A Game made without NewGame has a board of size 0 and no position to play from.
    EXPECT_EQ(Game().board().BoardSize, 0);
}

}  // namespace
}  // namespace reversi
