/*
 * Plays whole computer turns through ComputerMove and checks what they leave behind in the Game
 * and what they show on the host. A turn on an open board announces that it is thinking, chooses a
 * move, flashes and records it, and gives the turn to the other side; a side without a move
 * records a pass instead. RecordingHost keeps the statuses, scores, pauses and drawings in order,
 * so the tests can check the sequence as well as the outcome. The last tests leave out Game and
 * host and call ChooseComputerMove directly, comparing it with the solver and the search.
 */
#include "board/BoardText.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "engine/ComputerTurn.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "support/FakeHosts.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace reversi {
namespace {

using testing::RandomGame;
using testing::RecordingHost;
using testing::ResultStatus;
using testing::StartPosition;
using testing::TurnStatus;

TEST(ComputerTurnTest, PlaysTheOpeningShowsItsScoreAndHandsOver)
{
    Game game(StartPosition(6), Side::Black);
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 3);
    // Rows are separated by slashes and x counts along a row, so the stone at (1, 3) is the second
    // letter of the fourth row. It turns the white stone at (2, 3).
    EXPECT_EQ(FormatBoardText(game.board()), "....../....../..BW../.BBB../....../......");
    EXPECT_EQ(host.evaluations, std::vector<MoveScore>{MoveScore::Searched(8)});
    EXPECT_EQ(game.sideToMove(), Side::White);
    EXPECT_EQ(host.gameChanges, 1);
    EXPECT_EQ(host.statuses.back(), TurnStatus(Side::White));
    // One pause for each of the four drawings of the flash.
    EXPECT_EQ(host.pauses, (std::vector<int>{100, 100, 100, 100}));
    EXPECT_EQ(host.draws, 4);
    EXPECT_EQ(game.moves(), (std::vector<Move>{{Black, 1, 3, MoveScore::Searched(8), Player::Computer}}));
    EXPECT_EQ(host.statuses.front(), "thinking");
}

// Records the board at every drawing.
class DrawingHost : public RecordingHost {
public:
    // Keeps a reference, so the game must be declared before the host and outlive it.
    explicit DrawingHost(const Game& game) : game_(game) {}

    std::vector<std::string> drawn;

    // Stores the board as text at the moment of the call, since the game goes on changing
    // afterwards, then passes the call on so that the base class still records it.
    void drawBoard() override
    {
        drawn.push_back(FormatBoardText(game_.board()));
        RecordingHost::drawBoard();
    }

private:
    // A reference and not a copy, because a copy would show the starting position at every
    // drawing.
    const Game& game_;
};

TEST(ComputerTurnTest, FlashShowsTheOldAndTheNewPositionTwice)
{
    Game game(StartPosition(4), Side::Black);
    DrawingHost host(game);
    host.depth = 0;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    const std::string before = "..../.BW./.WB./....";
    const std::string after = "..../.BW./BBB./....";
    // The flash has to end on the new position, which is what stays on the screen. The stone at
    // (0, 2) turns the one at (1, 2), so the third row goes from .WB. to BBB.
    EXPECT_EQ(host.drawn, (std::vector<std::string>{before, after, before, after}));
    EXPECT_EQ(FormatBoardText(game.board()), after);
    EXPECT_EQ(FormatBoardText(game.positionAfter(0)), before);
}

// White has no stone on this board to close a run with, so it cannot move although six cells are
// empty. A pass draws nothing and shows no score, but it is recorded as a move and changes the
// side to move.
TEST(ComputerTurnTest, PassesWhenItsSideHasNoMove)
{
    Game game(ParseBoardText("BBBB/BBBB/BB../....", 4), Side::White);
    const Board before = game.board().board;
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(game.board().board, before);
    EXPECT_TRUE(host.evaluations.empty());
    EXPECT_EQ(host.draws, 0);
    EXPECT_EQ(game.sideToMove(), Side::Black);
    EXPECT_EQ(game.moves(), std::vector<Move>{Move::Pass(White, Player::Computer)});
    // Has to stop the test when it fails, as end()[-2] below needs at least two statuses.
    // Thinking, the pass and the next turn make three.
    ASSERT_GE(host.statuses.size(), 3u);
    EXPECT_EQ(host.statuses.front(), "thinking");
    EXPECT_EQ(host.statuses.end()[-2], testing::PassStatus(Side::White));
    EXPECT_EQ(host.statuses.back(), TurnStatus(Side::Black));
}

TEST(ComputerTurnTest, MovesThatEachLeaveNoReplyGiveTheDepthZeroChoice)
{
    // Black's only move takes White's last stone, so the search counts none at depth 1 or more.
    for (const int depth : {1, 2, 5}) {
        // A new game for each depth, because ComputerMove plays on the one it is given.
        Game game(ParseBoardText("BW../..../..../....", 4), Side::Black);
        RecordingHost host;
        host.depth = depth;
        int x = 0, y = 0;
        ComputerMove(game, host, x, y);
        EXPECT_EQ(x, 2);
        EXPECT_EQ(y, 0);
        // The row becomes BBB. and 13 agrees with the figures in EvaluateTest: 5 for the corner
        // and 4 for each of the two edge cells beside it.
        EXPECT_EQ(host.evaluations, std::vector<MoveScore>{MoveScore::Searched(13)});
        EXPECT_NE(std::ranges::find(host.statuses, "shallow choice"), host.statuses.end());
        EXPECT_EQ(game.moves(), (std::vector<Move>{{Black, 2, 0, MoveScore::Searched(13), Player::Computer}}));
    }
    // The search's own choice needs no fallback.
    Game game(StartPosition(6), Side::Black);
    // Needs its own host, since the statuses pile up over a host's life.
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    EXPECT_EQ(std::ranges::find(host.statuses, "shallow choice"), host.statuses.end());
}

// The board is full, 12 white stones to 4 black, so the turn ends before any thinking: the result
// is the only status, the side to move stays Black and x is -1 for no move.
TEST(ComputerTurnTest, DecidedBoardOnEntryOnlyShowsTheResult)
{
    Game game(ParseBoardText("WWWW/WWWW/WWWW/BBBB", 4), Side::Black);
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(game.sideToMove(), Side::Black);
    EXPECT_EQ(host.gameChanges, 0);
    EXPECT_EQ(host.statuses, std::vector<std::string>{ResultStatus(White)});
    EXPECT_EQ(host.draws, 0);
    EXPECT_TRUE(game.moves().empty());
}

// Black at (3, 3) turns the last white stone at (2, 3) and leaves 16 black stones. The side to
// move still changes to White, but the last status is the result and not White's turn.
TEST(ComputerTurnTest, MoveThatFillsTheBoardShowsTheResultAndStillHandsOver)
{
    Game game(ParseBoardText("BBBB/BBBB/BBBB/BBW.", 4), Side::Black);
    RecordingHost host;
    int x = 0, y = 0;
    ComputerMove(game, host, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(BoardResult(game.board()), Black);
    EXPECT_EQ(host.statuses.back(), ResultStatus(Black));
    EXPECT_EQ(game.sideToMove(), Side::White);
}

// Endgames of 8 x 8 games with 6 to 10 empty cells, with a side that can move there.
struct Endgame {
    BoardModel model;
    char colour;
};
// ComputerChoiceTest.cpp has the same names; the unnamed namespace keeps the two sets apart when
// both are linked into one program.
std::vector<Endgame> Endgames()
{
    std::vector<Endgame> endgames;
    for (std::uint32_t seed = 1; endgames.size() < 8; ++seed) {
        const BoardModel model = RandomGame(8, seed, 50 + static_cast<int>(seed % 5));
        // Both colours are tried whoever is next in the game, so one position can give two
        // endgames.
        for (const char colour : {Black, White})
            if (EmptyCells(model) >= 6 && HasLegalMove(model, colour))
                endgames.push_back({model, colour});
    }
    return endgames;
}

TEST(ComputerTurnTest, PerfectEndgameTakesTheSolversMoveOnceTheEmptyCellsAreFewEnough)
{
    for (const Endgame& endgame : Endgames()) {
        BoardModel model = endgame.model;
        SearchObserver quiet;
        const ExactResult solved = SolveExactly(model, endgame.colour, quiet, {});
        testing::RecordingObserver observer;
        const ComputerChoice choice =
            ChooseComputerMove(model, observer, endgame.colour, ComputerSettings{.depth = 4, .exactEmpties = EmptyCells(model)});
        EXPECT_EQ(choice.x, solved.x);
        EXPECT_EQ(choice.y, solved.y);
        // The evaluation display speaks from Black's side, as it does for the search.
        EXPECT_EQ(choice.score, MoveScore::Exact(endgame.colour == Black ? solved.score : -solved.score));
        EXPECT_EQ(model, endgame.model);
    }
}

TEST(ComputerTurnTest, WithTooManyEmptyCellsOrTheEndgameOffTheSearchChooses)
{
    for (const Endgame& endgame : Endgames()) {
        // Zero turns the solver off, and one less than the empty cells is the largest limit that
        // still leaves the move to the search.
        for (const int exactEmpties : {0, EmptyCells(endgame.model) - 1}) {
            BoardModel model = endgame.model;
            testing::RecordingObserver observer;
            const ComputerChoice choice =
                ChooseComputerMove(model, observer, endgame.colour, ComputerSettings{.depth = 3, .exactEmpties = exactEmpties});
            SearchObserver quiet;
            int x = -1, y = -1;
            const int score = SearchMove(model, quiet, 3, endgame.colour, x, y);
            if (x == -1)
                continue;  // the search counted no move: the depth-0 choice, tested above
            // No change of sign for White here, unlike the solver's score above: SearchMove
            // already counts from Black's side.
            EXPECT_EQ(choice.score, MoveScore::Searched(score));
            EXPECT_EQ(choice.x, x);
            EXPECT_EQ(choice.y, y);
        }
    }
}

TEST(ComputerTurnTest, ThinkingByTimeGivesTheSearchOfTheDepthItReached)
{
    for (const std::uint32_t seed : {3u, 4u}) {
        BoardModel model = RandomGame(8, seed, 20);
        ASSERT_TRUE(HasLegalMove(model, Black));
        testing::RecordingObserver observer;
        const ComputerChoice choice = ChooseComputerMove(model, observer, Black, ComputerSettings{.secondsPerMove = 0.05});
        // Has to stop the test when it fails, because the depth read here is the one the
        // comparison search below runs at.
        ASSERT_GE(choice.score.depth, 1);
        // The caption named the depth while the search was at it.
        EXPECT_NE(std::ranges::find(observer.searchDepths, choice.score.depth), observer.searchDepths.end());
        SearchObserver quiet;
        int x = -1, y = -1;
        const int score = SearchMove(model, quiet, choice.score.depth, Black, x, y);
        EXPECT_EQ(choice.score, MoveScore::Searched(score, choice.score.depth));
        EXPECT_EQ(choice.x, x);
        EXPECT_EQ(choice.y, y);
    }
}

}  // namespace
}  // namespace reversi
