/*
 * Tests StableStones, which takes one side's stones and all filled cells as 64-bit sets and
 * returns those of the stones that can no longer be turned. Hand-made boards check single reasons
 * for stability, and replayed random games check that no stone reported stable changes colour
 * later.
 */
#include "engine/BitPosition.h"
#include "engine/EightByEightStability.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

// The 8 x 8 stable stones: hand-worked boards, and random games in which no stone found stable
// at some ply ever changes colour later on.
namespace reversi {
namespace {

// Cell (x, y) is bit 8 * x + y, so (7, 6) is bit 62. The one has 64 bits because shifting a plain
// int that far is undefined.
constexpr std::uint64_t Bit(int x, int y) { return std::uint64_t{1} << (8 * x + y); }

TEST(EightByEightStabilityTest, HandWorkedBoards)
{
    // The gaps are chosen by the lines through (3, 3): (7, 7) and (6, 0) lie on its diagonals,
    // while (7, 6) lies on none of its lines and so does no harm.
    constexpr std::uint64_t all = ~std::uint64_t{0};
    const struct {
        const char* what;
        std::uint64_t stones, filled, stable;
    } cases[] = {
        {"a full board", 0x00ff00ff00ff00ffULL, all, 0x00ff00ff00ff00ffULL},
        {"a corner", Bit(7, 7), Bit(7, 7) | Bit(6, 6), Bit(7, 7)},
        {"a run from a corner", Bit(0, 0) | Bit(0, 1) | Bit(0, 2), Bit(0, 0) | Bit(0, 1) | Bit(0, 2),
         Bit(0, 0) | Bit(0, 1) | Bit(0, 2)},
        {"a run along the side apart from the corner", Bit(0, 1) | Bit(0, 2), Bit(0, 1) | Bit(0, 2), 0},
        {"every line through it full", Bit(3, 3), all & ~Bit(7, 6), Bit(3, 3)},
        {"one diagonal with a gap", Bit(3, 3), all & ~Bit(7, 7), 0},
        {"the other diagonal with a gap", Bit(3, 3), all & ~Bit(6, 0), 0},
        {"its line along y with a gap", Bit(3, 3), all & ~Bit(3, 7), 0},
        {"its line along x with a gap", Bit(3, 3), all & ~Bit(0, 3), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eight_by_eight::StableStones(c.stones, c.filled), c.stable) << c.what;
}

TEST(EightByEightStabilityTest, StableStonesKeepTheirColourForTheRestOfTheGame)
{
    const BitGeometry<1> g(8);
    int stableSeen = 0;
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        for (int ply = 20; ply <= 56; ply += 6) {
            // Always read from Black's side, whoever is to move, so own is black and opponent
            // white in every position compared.
            const auto then = BitPosition<1>::FromModel(testing::RandomGame(8, seed, ply), Black, g);
            const std::uint64_t filled = then.own.words[0] | then.opponent.words[0];
            const std::uint64_t black = eight_by_eight::StableStones(then.own.words[0], filled);
            const std::uint64_t white = eight_by_eight::StableStones(then.opponent.words[0], filled);
            stableSeen += std::popcount(black | white);
            // The same seed plays the same game further on.
            for (int later = ply + 1; later <= 64; ++later) {
                const auto now = BitPosition<1>::FromModel(testing::RandomGame(8, seed, later), Black, g);
                // Later stones may join, so only the bits of the earlier set are compared.
                EXPECT_EQ(now.own.words[0] & black, black) << seed << ' ' << ply << ' ' << later;
                EXPECT_EQ(now.opponent.words[0] & white, white) << seed << ' ' << ply << ' ' << later;
            }
        }
    }
    // A function that found nothing stable would pass every check above, so a minimum is required.
    EXPECT_GT(stableSeen, 200);
}

}  // namespace
}  // namespace reversi
