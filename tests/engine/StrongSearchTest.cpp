/*
 * Runs SearchStrongly on random and hand-written positions and holds its answers against other
 * sources: the rules for legality, the stone count for finished games, SolveExactly for exact
 * scores. A StrongAnswer is scored from the side that searches, in strong::UnitsPerDisc per disc,
 * and an x of -1 means a pass; Search turns that score to Black's side. Where RandomWeights() is
 * passed in, the evaluation knows nothing of good play, so a right score must come from searching
 * to the end.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"
#include "support/Positions.h"
#include "support/RandomWeights.h"
#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <string>

// The strong search: legal moves and passes on every size, and exact results once it sees the end.
namespace reversi {
namespace {

using testing::RandomGame;

// Weights drawn at random for every layout, with cut lines that prune hard: the search must stay
// legal and exact where it should whatever the evaluation says.
const strong::Weights& RandomWeights()
{
    // Built on the first call and kept until the program ends, so the pointers that StrongOptions
    // take to it stay valid and the weights are drawn once.
    static const strong::Weights weights = [] {
        testing::CutLines cuts;
        // Each deep depth from 3 to 6 gets a line, keyed with the shallow depth that
        // CutShallowDepth names for it, and the same three figures fill all StageCount stages.
        for (int deep = 3; deep <= 6; ++deep)
            cuts[{CutShallowDepth(deep), deep}] = std::vector<strong::CutStatistics>(strong::StageCount, {1.0F, 0.0F, 64.0F});
        return testing::RandomWeightsForEverySize(500, 5, cuts);
    }();
    return weights;
}

// The score of a finished game as `colour` sees it: the winner is also given the empty cells, and
// equal counts score 0 however many cells are empty. For three white stones and 13 empty cells
// Black gets 0 - 3 - 13 = -16 discs, times UnitsPerDisc.
int FinalUnits(const BoardModel& model, char colour)
{
    const StoneCount count = CountStones(model);
    const int own = colour == Black ? count.black : count.white;
    const int other = colour == Black ? count.white : count.black;
    const int empties = EmptyCells(model);
    return strong::UnitsPerDisc * (own > other ? own - other + empties : own < other ? own - other - empties : 0);
}

TEST(StrongSearchTest, TheMoveIsLegalOnEverySizeByDepthAndByTime)
{
    SearchObserver host;
    for (int size = MinBoardSize; size <= MaxBoardSize; ++size) {
        for (std::uint32_t seed = 1; seed <= 2; ++seed) {
            // Asks for a third of the cells as plies with seed 1 and two thirds with seed 2: on an
            // 8x8 board 64 / 3 = 21 and 128 / 3 = 42.
            const BoardModel model = RandomGame(size, seed, static_cast<int>(seed) * size * size / 3);
            for (const char colour : {Black, White}) {
                std::vector<StrongOptions> tries{{1, 0, &RandomWeights()}, {3, 0, &RandomWeights()}};
                if (seed == 1)
                    tries.push_back({20, 0.01, &RandomWeights()});
                for (const StrongOptions& options : tries) {
                    const StrongAnswer a = SearchStrongly(model, colour, host, options);
                    if (HasLegalMove(model, colour)) {
                        // ASSERT leaves the test, so CanPlace below is not asked about the -1 of a
                        // pass.
                        ASSERT_GE(a.x, 0) << size << ' ' << seed << ' ' << colour;
                        EXPECT_TRUE(CanPlace(model, colour, a.x, a.y)) << size << ' ' << seed << ' ' << colour;
                        // This covers the try with the time limit too: running out of time must
                        // still leave an answer from depth 1 or deeper.
                        EXPECT_GE(a.depth, 1);
                    } else {
                        EXPECT_EQ(a.x, -1);
                    }
                }
            }
        }
    }
}

TEST(StrongSearchTest, ProgressRisesFromTheFirstDepthToTheEnd)
{
    // As the classic search's: 0% as the first depth begins, rises only, 100% once the last depth
    // is done; nothing while the depth setting names another depth.
    const BoardModel model = RandomGame(8, 3, 20);
    testing::RecordingObserver observer;
    observer.depth = 7;
    SearchStrongly(model, Black, observer, StrongOptions{7});
    const std::vector<int> percents = testing::Percentages(observer.statuses);
    // front() and back() need an element, so an empty list has to end the test here.
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 0);
    // Looks for neighbours where the earlier is not the smaller, so the rise must be strict: 0,
    // 40, 40 would fail.
    EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal<>()), percents.end());
    EXPECT_EQ(percents.back(), 100);

    testing::RecordingObserver elsewhere;
    elsewhere.depth = 5;
    SearchStrongly(model, Black, elsewhere, StrongOptions{7});
    EXPECT_TRUE(testing::Percentages(elsewhere.statuses).empty());
}

TEST(StrongSearchTest, ASideWithoutAMovePassesAndAFinishedGameScoresItsResult)
{
    SearchObserver host;
    // Black's b1 cannot enclose White's a1, so Black passes; White's c1 then ends the game: the
    // score is the position after the pass, searched from White's side and turned back.
    const BoardModel passing = ParseBoardText("WB../..../..../....", 4);
    const StrongAnswer pass = SearchStrongly(passing, Black, host, StrongOptions{4, 0, &RandomWeights()});
    EXPECT_EQ(pass.x, -1);
    // White's c1 turns b1 against a1, which leaves three white stones and 13 empty cells: -16
    // discs for Black.
    EXPECT_EQ(pass.score, FinalUnits(ParseBoardText("WWW./..../..../....", 4), Black));
    const BoardModel finished = ParseBoardText("WWW./..../..../....", 4);
    const StrongAnswer over = SearchStrongly(finished, Black, host, StrongOptions{3, 0, &RandomWeights()});
    EXPECT_EQ(over.x, -1);
    EXPECT_EQ(over.score, FinalUnits(finished, Black));
}

TEST(StrongSearchTest, ASearchToTheEndWithoutCutOffsGivesTheExactScore)
{
    SearchObserver host;
    // The plies leave few enough cells to search to the end: 4x4 after 6 plies has 16 - 4 - 6 = 6
    // empty, 8x8 after 52 has 8.
    const struct {
        int size;
        int plies;
    } cases[] = {{4, 6}, {5, 12}, {6, 22}, {7, 36}, {8, 52}, {9, 72}};
    for (const auto& c : cases) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            const BoardModel model = RandomGame(c.size, seed, c.plies);
            for (const char colour : {Black, White}) {
                // The answer is placed on the board below, which a pass would not allow.
                if (!HasLegalMove(model, colour))
                    continue;
                const int empties = EmptyCells(model);
                // Each stone fills a cell, so a depth equal to the empty cells reaches the end.
                // The last option turns the cut-offs off; with random cut lines they could drop
                // the best move.
                const StrongAnswer a = SearchStrongly(model, colour, host, StrongOptions{empties, 0, &RandomWeights(), false});
                const ExactResult exact = SolveExactly(model, colour, host, SolveOptions{false, 1});
                EXPECT_EQ(a.score, exact.score * strong::UnitsPerDisc) << c.size << ' ' << seed << ' ' << colour;
                // The move reaches that score: the solver scores the position after it the same.
                BoardModel after = model;
                PlaceStone(after, colour, a.x, a.y);
                // The solver scores for the side to move, which is now the opponent, hence the
                // minus sign.
                EXPECT_EQ(-SolveExactly(after, Opponent(colour), host, SolveOptions{false, 1}).score, exact.score)
                    << c.size << ' ' << seed << ' ' << colour;
            }
        }
    }
}

TEST(StrongSearchTest, SearchDispatchesOnTheStrengthAndReportsFromBlacksSide)
{
    SearchObserver host;
    BoardModel model = RandomGame(8, 3, 30);
    ASSERT_TRUE(HasLegalMove(model, White));
    // Without a Strength the limits select the classic search, so the result must match SearchMove
    // at the same depth 2.
    const SearchResult classic = Search(model, host, White, SearchLimits{2, 0, 1});
    int x = -1;
    int y = -1;
    EXPECT_EQ(classic.score, SearchMove(model, host, 2, White, x, y));
    EXPECT_EQ(std::pair(classic.x, classic.y), std::pair(x, y));
    const SearchResult strong = Search(model, host, White, SearchLimits{3, 0, 1, Strength::Strong});
    const StrongAnswer direct = SearchStrongly(model, White, host, StrongOptions{3});
    // White is searched because only then does the sign differ: 5 units for White are reported as
    // -5.
    EXPECT_EQ(strong.score, -direct.score);
    EXPECT_EQ(std::pair(strong.x, strong.y), std::pair(direct.x, direct.y));
    EXPECT_EQ(strong.depth, 3);
}

TEST(StrongSearchTest, AnExactSolveOrderedByTheStrongEvaluationGivesTheSameResult)
{
    SearchObserver host;
    const struct {
        int size;
        int empties;
    } cases[] = {{8, 14}, {8, 16}, {6, 14}, {10, 12}};
    for (const auto& c : cases) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            // Turns the wanted number of empty cells into plies, allowing for the four starting
            // stones: 64 - 4 - 14 = 46 for the first case.
            const BoardModel model = RandomGame(c.size, seed, c.size * c.size - 4 - c.empties);
            for (const char colour : {Black, White}) {
                const ExactResult plain = SolveExactly(model, colour, host, SolveOptions{false, 2, false});
                const ExactResult ordered = SolveExactly(model, colour, host, SolveOptions{false, 2, true});
                EXPECT_EQ(ordered.score, plain.score) << c.size << ' ' << seed << ' ' << colour;
                // The chosen cell must match as well as the score, so a different move order may
                // not change which of several equally good moves is returned.
                EXPECT_EQ(std::pair(ordered.x, ordered.y), std::pair(plain.x, plain.y)) << c.size << ' ' << seed;
            }
        }
    }
}

}  // namespace
}  // namespace reversi
