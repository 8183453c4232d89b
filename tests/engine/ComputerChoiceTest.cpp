/*
 * Checks which engine ChooseComputerMove answers with, and that it hands that engine's move and
 * score on unchanged. Each test takes positions from seeded random games, asks for the computer's
 * choice, then calls the engine expected behind it directly (SolveExactly, SearchMove or
 * SearchStrongly) and compares move and score. The settings decide the path: the number of empty
 * cells for the solver, a depth or a time for the search, and the strength for the strong search.
 * Scores are expected from Black's side whichever colour moves.
 */
#include "board/Rules.h"
#include "engine/ComputerChoice.h"
#include "engine/ExactSolver.h"
#include "engine/Search.h"
#include "engine/StrongFeatures.h"
#include "engine/StrongSearch.h"
#include "engine/StrongWeights.h"
#include "support/Positions.h"
#include "support/RandomWeights.h"
#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace reversi {
namespace {

using testing::RandomGame;

// Endgames of 8 x 8 games with 6 to 10 empty cells, with a side that can move there.
struct Endgame {
    BoardModel model;
    char colour;
};
std::vector<Endgame> Endgames()
{
    std::vector<Endgame> endgames;
    // The size is tested only between seeds, and one seed can add both colours, so the list ends
    // with 8 or 9 entries.
    for (std::uint32_t seed = 1; endgames.size() < 8; ++seed) {
        // The remainder gives 50 to 54 plies. With four stones at the start and one more each ply,
        // 54 plies leave 64 - 4 - 54 = 6 empty cells and 50 leave 10.
        const BoardModel model = RandomGame(8, seed, 50 + static_cast<int>(seed % 5));
        for (const char colour : {Black, White})
            if (EmptyCells(model) >= 6 && HasLegalMove(model, colour))
                endgames.push_back({model, colour});
    }
    return endgames;
}

TEST(ComputerChoiceTest, PerfectEndgameTakesTheSolversMoveOnceTheEmptyCellsAreFewEnough)
{
    for (const Endgame& endgame : Endgames()) {
        BoardModel model = endgame.model;
        SearchObserver quiet;
        const ExactResult solved = SolveExactly(model, endgame.colour, quiet, {});
        testing::RecordingObserver observer;
        // The limit equals the number of empty cells, so it has to count as few enough. With 8
        // empty cells a limit of 8 solves, while the next test expects a limit of 7 to search.
        const ComputerChoice choice = ChooseComputerMove(model, observer, endgame.colour,
                                                         ComputerSettings{.depth = 4, .exactEmpties = EmptyCells(model)});
        EXPECT_EQ(choice.x, solved.x);
        EXPECT_EQ(choice.y, solved.y);
        // The evaluation display speaks from Black's side, as it does for the search.
        EXPECT_EQ(choice.score, MoveScore::Exact(endgame.colour == Black ? solved.score : -solved.score));
        // Both calls got the same model, so this also shows that neither left a trial stone on it.
        EXPECT_EQ(model, endgame.model);
    }
}

TEST(ComputerChoiceTest, WithTooManyEmptyCellsOrTheEndgameOffTheSearchChooses)
{
    for (const Endgame& endgame : Endgames()) {
        for (const int exactEmpties : {0, EmptyCells(endgame.model) - 1}) {
            BoardModel model = endgame.model;
            testing::RecordingObserver observer;
            const ComputerChoice choice = ChooseComputerMove(
                model, observer, endgame.colour, ComputerSettings{.depth = 3, .exactEmpties = exactEmpties});
            SearchObserver quiet;
            // Starting at -1 makes a search that counted no move recognisable, as x then stays -1.
            int x = -1, y = -1;
            const int score = SearchMove(model, quiet, 3, endgame.colour, x, y);
            if (x == -1)
                continue;  // the search counted no move: the depth-0 choice, tested with the game play
            EXPECT_EQ(choice.score, MoveScore::Searched(score));
            EXPECT_EQ(choice.x, x);
            EXPECT_EQ(choice.y, y);
        }
    }
}

TEST(ComputerChoiceTest, ThinkingByTimeGivesTheSearchOfTheDepthItReached)
{
    for (const std::uint32_t seed : {3u, 4u}) {
        BoardModel model = RandomGame(8, seed, 20);
        ASSERT_TRUE(HasLegalMove(model, Black));
        testing::RecordingObserver observer;
        // How deep 0.05 seconds reach depends on the machine, so no fixed depth can be expected.
        // The test reads the depth from the score and repeats the search at it.
        const ComputerChoice choice = ChooseComputerMove(model, observer, Black, ComputerSettings{.secondsPerMove = 0.05});
        ASSERT_GE(choice.score.depth, 1);
        // The progress named the depth while the search was at it.
        EXPECT_NE(std::ranges::find(observer.searchDepths, choice.score.depth), observer.searchDepths.end());
        SearchObserver quiet;
        int x = -1, y = -1;
        const int score = SearchMove(model, quiet, choice.score.depth, Black, x, y);
        EXPECT_EQ(choice.score, MoveScore::Searched(score, choice.score.depth));
        EXPECT_EQ(choice.x, x);
        EXPECT_EQ(choice.y, y);
    }
}

// Weights given with the settings are the ones the strong search plays with, so that a harness
// can match trained weights against the built-in ones.
TEST(ComputerChoiceTest, TheStrongSearchPlaysWithTheWeightsItIsGiven)
{
    strong::Weights weights;
    weights.put(8, testing::RandomLearnedSet(strong::FeatureLayout::ForSize(8), 7, 500));

    for (const char colour : {Black, White}) {
        BoardModel model = RandomGame(8, 3, 20);
        ASSERT_TRUE(HasLegalMove(model, colour));
        SearchObserver quiet;
        const ComputerSettings builtIn{.depth = 3, .strength = Strength::Strong};
        ComputerSettings given = builtIn;
        // The settings hold only a pointer, so the weights are declared outside the loop and
        // outlive each search.
        given.weights = &weights;
        const ComputerChoice choice = ChooseComputerMove(model, quiet, colour, given);
        // The depth of 3 must match the one in builtIn, or the two searches would not be
        // comparable.
        const StrongAnswer direct = SearchStrongly(model, colour, quiet, StrongOptions{3, 0, &weights});
        EXPECT_EQ(choice.score, MoveScore::Strong(colour == Black ? direct.score : -direct.score));
        EXPECT_EQ(choice.x, direct.x);
        EXPECT_EQ(choice.y, direct.y);
        // Without this the test would prove little: the given weights must lead to another score
        // than the built-in ones.
        EXPECT_NE(ChooseComputerMove(model, quiet, colour, builtIn).score, choice.score);
    }
}

}  // namespace
}  // namespace reversi
