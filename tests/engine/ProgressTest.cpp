#include "engine/Progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace reversi {
namespace {

constexpr double Growth = 8;

// The expected share over the current iteration's elapsed seconds, from 0 to `until` in `steps`.
std::vector<double> SharesOver(const std::vector<double>& done, int iterations, double until, int steps)
{
    std::vector<double> shares;
    for (int i = 0; i <= steps; ++i)
        shares.push_back(ExpectedShare(done, until * i / steps, iterations, Growth));
    return shares;
}

TEST(ExpectedShareTest, NothingIsExpectedBeforeTheFirstIterationEnds)
{
    EXPECT_EQ(ExpectedShare({}, 0, 5, Growth), 0);
    EXPECT_EQ(ExpectedShare({}, 30, 5, Growth), 0);
}

TEST(ExpectedShareTest, RisesWithoutEverReachingTheEndWhateverTheLastIterationTakes)
{
    // The last of three iterations, foretold to take ten times the 0.5 s of the second; it runs
    // for up to four times as long as that.
    const std::vector<double> done{0.05, 0.5};
    const std::vector<double> shares = SharesOver(done, 3, 20, 200);
    for (std::size_t i = 1; i < shares.size(); ++i) {
        EXPECT_GT(shares[i], shares[i - 1]) << "at step " << i;
        EXPECT_LT(shares[i], 1);
    }
}

TEST(ExpectedShareTest, AnIterationThatTakesWhatTheGrowthForetellsFillsMoreThanHalfTheBarSteadily)
{
    // 0.05 s, 0.5 s: the growth is 10, so the last iteration should take 5 s.
    const std::vector<double> done{0.05, 0.5};
    const std::vector<double> shares = SharesOver(done, 3, 5, 5);
    EXPECT_LT(shares.front(), 0.15);
    EXPECT_GT(shares.back(), 0.6) << "the bar would jump from here to 100% at the end";
    for (std::size_t second = 1; second < shares.size(); ++second)
        EXPECT_GT(shares[second] - shares[second - 1], 0.02) << "in second " << second;
}

TEST(ExpectedShareTest, TheGrowthComesFromTheLastTwoIterationsOnceTheyCanBeTimed)
{
    // After 0.1 s and 0.3 s the last iteration should take about 0.9 s; after 0.1 s and 1 s,
    // about 10 s. Iterations too short to time take the default growth.
    const double slowGrowing = ExpectedShare(std::vector<double>{0.1, 0.3}, 0.9, 3, Growth);
    const double fastGrowing = ExpectedShare(std::vector<double>{0.1, 1.0}, 0.9, 3, Growth);
    EXPECT_GT(slowGrowing, 0.6);
    EXPECT_LT(fastGrowing, 0.3);
    const double untimed = ExpectedShare(std::vector<double>{1e-6, 0.1}, 0.8, 3, Growth);
    EXPECT_GT(untimed, 0.6);
    EXPECT_LT(ExpectedShare(std::vector<double>{1e-6, 0.1}, 0.8, 3, 2 * Growth), 0.55);
    // Two iterations as long as each other tell of a machine whose load changed, not of the
    // search: the default growth stands.
    const std::vector<double> even{0.02, 0.02};
    EXPECT_LT(ExpectedShare(even, 0.1, 3, Growth), ExpectedShare(even, 0.1, 3, Growth / 2));
}

TEST(ExpectedShareTest, LaterIterationsLeaveRoomForThemselves)
{
    // Halfway through the second of four iterations, the two deeper ones are still to come.
    const std::vector<double> done{0.1};
    EXPECT_LT(ExpectedShare(done, 0.5, 4, Growth), 0.05);
    EXPECT_GT(ExpectedShare(done, 0.5, 2, Growth), 0.5);
}

}  // namespace
}  // namespace reversi
