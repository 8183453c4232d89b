#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/EightByEight.h"
#include "engine/EightByEightFlip.h"
#include "engine/InstructionLevel.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <cstdint>

// The 8 x 8 flips (plain and vector, and the neighbours they look at first) against the board's
// own rules, on every empty cell of positions from random games at every stage, for both sides.
namespace reversi {
namespace {

// The stones that `colour` turns with a stone on `cell`, by the rules on the board itself.
std::uint64_t TurnedByTheRules(const BoardModel& before, char colour, int cell)
{
    const int x = cell / 8;
    const int y = cell % 8;
    if (!CanPlace(before, colour, x, y))
        return 0;
    BoardModel after = before;
    PlaceStone(after, colour, x, y);
    std::uint64_t turned = 0;
    for (int at = 0; at < 64; ++at)
        if (at != cell && before.board.at(at / 8, at % 8) != after.board.at(at / 8, at % 8))
            turned |= std::uint64_t{1} << at;
    return turned;
}

TEST(EightByEightFlipTest, TurnsWhatTheRulesTurnAndNothingOffTheLegalMoves)
{
    const BitGeometry<1> g(8);
    const bool vectors = HighestLevel(ThisProcessor()) >= InstructionLevel::Avx2;
    int turningMoves = 0;
    for (int plies = 0; plies <= 60; plies += 3) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            const BoardModel m = testing::RandomGame(8, seed * 131 + static_cast<std::uint32_t>(plies), plies);
            for (const char colour : {Black, White}) {
                const auto p = BitPosition<1>::FromModel(m, colour, g);
                const std::uint64_t mine = p.own.words[0];
                const std::uint64_t theirs = p.opponent.words[0];
                const std::uint64_t legal = eight_by_eight::LegalMoves(mine, theirs);
                for (BitBoard<1> empty = p.empty(g); empty.any();) {
                    const int cell = empty.takeFirst();
                    const std::uint64_t turned = eight_by_eight::Flipped(mine, theirs, cell);
                    EXPECT_EQ(turned, TurnedByTheRules(m, colour, cell)) << plies << ' ' << seed << ' ' << cell;
                    EXPECT_EQ(turned != 0, ((legal >> cell) & 1U) != 0) << plies << ' ' << seed << ' ' << cell;
                    EXPECT_TRUE(turned == 0 || (eight_by_eight::Neighbours(cell) & theirs) != 0) << plies << ' ' << cell;
#if defined(__x86_64__)
                    if (vectors) {
                        EXPECT_EQ(eight_by_eight::FlippedAvx2(mine, theirs, cell), turned)
                            << plies << ' ' << seed << ' ' << cell;
                    }
#endif
                    turningMoves += turned != 0;
                }
            }
        }
    }
    EXPECT_GT(turningMoves, 500);
}

// Lines that end at the board's side or corner, worked out by hand: a run turns only when a stone
// of the mover closes it on the same line, never across the side into the next column.
TEST(EightByEightFlipTest, RunsEndAtTheSide)
{
    constexpr auto bit = [](int x, int y) { return std::uint64_t{1} << (8 * x + y); };
    const struct {
        std::uint64_t mine, theirs;
        int cell;
        std::uint64_t turned;
    } cases[] = {
        {bit(0, 7), 0x7eU, 0, 0x7eU},                                // a whole column from corner to corner
        {bit(1, 0), bit(0, 7), 6, 0},                                // would wrap into the next column
        {bit(7, 7), bit(1, 1) | bit(6, 6), 0, 0},                    // a gap on the diagonal
        {bit(0, 7), bit(1, 6) | bit(2, 5), 3 * 8 + 4, bit(1, 6) | bit(2, 5)},  // the other diagonal, downward
        {bit(7, 4) | bit(3, 0), bit(6, 3) | bit(4, 1), 5 * 8 + 2, bit(6, 3) | bit(4, 1)},  // two rays at once
    };
    for (const auto& c : cases)
        EXPECT_EQ(eight_by_eight::Flipped(c.mine, c.theirs, c.cell), c.turned) << c.cell;
}

}  // namespace
}  // namespace reversi
