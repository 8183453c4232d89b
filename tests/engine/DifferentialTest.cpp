#include "board/BoardText.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "engine/SearchObserver.h"
#include "engine/TrialCounter.h"
#include "support/Outcome.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The fast engine and the fast trial counter against the full-width search, which defines both,
// on random reachable positions of every size, with and without letters other than the two
// colours, with one thread and with several.
namespace reversi {
namespace {

using testing::Outcome;

// Keeps each full-width run short, so that the whole comparison stays within CI's budget.
constexpr std::int64_t TrialBudget = 200000;

int DeepestDepth(int size) { return size <= 5 ? 9 : size <= 8 ? 6 : 4; }

// Points of a game to look at: the opening, the middle and the last few empty cells.
std::vector<int> Plies(int size)
{
    const int empties = size * size - 4;
    return {2, empties / 8, empties / 4, empties / 2, 3 * empties / 4, empties - 12, empties - 7,
            empties - 4};
}

int SeedsPerPly(int size) { return size <= 8 ? 4 : 2; }

// Thread counts to search with: one, every core of this machine, and more threads than cores,
// so that the threads interleave in many ways.
constexpr int ThreadCounts[] = {1, 0, 3};
// How many times each threaded search is made, to shake out races.
constexpr int Repeats = 2;

void ExpectSameAsFullWidth(const BoardModel& position, int depth, char colour)
{
    SearchObserver observer;
    BoardModel board = position;
    FullWidthSearch reference(board, observer);
    const Outcome expected = testing::Searched(reference, depth, colour);

    const std::string where = std::to_string(position.BoardSize) + " " + FormatBoardText(position) +
                              " depth " + std::to_string(depth) + " " + colour;
    for (const int threads : ThreadCounts) {
        for (int repeat = 0; repeat < (threads == 1 ? 1 : Repeats); ++repeat) {
            AlphaBetaSearch fast(position, observer, threads);
            EXPECT_EQ(testing::Searched(fast, depth, colour), expected) << where << " threads " << threads;
            EXPECT_EQ(CountTrialMoves(position, depth, colour, threads), reference.trialMoves())
                << where << " threads " << threads;
        }
    }
}

// One board size a test, so that the sizes run side by side and each stays well within its time.
class DifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(DifferentialTest, FastEngineAndCounterMatchTheFullWidthSearchOnRandomGames)
{
    const int size = GetParam();
    std::uint32_t seed = static_cast<std::uint32_t>(size) * 1000;
    for (const int plies : Plies(size)) {
        for (int n = 0; n < SeedsPerPly(size); ++n) {
            const BoardModel position = testing::RandomGame(size, ++seed, plies);
            for (const char colour : {Black, White}) {
                for (int depth = 0; depth <= DeepestDepth(size); ++depth) {
                    if (CountTrialMoves(position, depth, colour) > TrialBudget)
                        break;  // deeper trees are larger still
                    ExpectSameAsFullWidth(position, depth, colour);
                }
            }
        }
    }
}

// Fewer positions than above, each with a few letters a partner might have sent.
TEST_P(DifferentialTest, FastEngineAndCounterMatchTheFullWidthSearchWithForeignLetters)
{
    const int size = GetParam();
    const std::vector<int> plies = Plies(size);
    std::uint32_t seed = static_cast<std::uint32_t>(size) * 1000 + 500;
    for (std::size_t i = 1; i < plies.size(); i += 2) {
        const BoardModel position = testing::RandomGameWithForeignLetters(size, ++seed, plies[i]);
        for (const char colour : {Black, White}) {
            for (int depth = 0; depth <= DeepestDepth(size); ++depth) {
                if (CountTrialMoves(position, depth, colour) > TrialBudget)
                    break;
                ExpectSameAsFullWidth(position, depth, colour);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, DifferentialTest, ::testing::Range(MinBoardSize, MaxBoardSize + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace reversi
