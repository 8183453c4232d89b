#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/InstructionLevel.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

// The bit boards' moves against the board's own rules on every size, for positions from random
// games early and late, with and without foreign letters, for both sides: the legal moves (on large
// boards with and without vector instructions), and the position each of them leaves. Large boards look for moves only near the
// stones, so games whose stones sit at one side or across a word's edge matter as much as full
// boards.
namespace reversi {
namespace {

template <int Words>
void ExpectMovesByTheRules(const BoardModel& m, char colour, const BitGeometry<Words>& g)
{
    const int n = m.BoardSize;
    const auto p = BitPosition<Words>::FromModel(m, colour, g);
    const BitBoard<Words> legal = p.legalMoves(g);
#if defined(__x86_64__)
    if constexpr (Words > 1) {
        if (HighestLevel(ThisProcessor()) >= InstructionLevel::Avx2 && !g.hasForeign) {
            EXPECT_EQ(wide_moves::LegalMovesAvx2(p.own, p.opponent, p.empty(g), g), legal) << n;
        }
    }
#endif
    for (int cell = 0; cell < n * n; ++cell) {
        const int x = cell / n;
        const int y = cell % n;
        ASSERT_EQ(legal.test(cell), CanPlace(m, colour, x, y)) << n << " cell " << cell;
        if (!legal.test(cell))
            continue;
        BoardModel after = m;
        PlaceStone(after, colour, x, y);
        EXPECT_EQ(p.play(g, cell), BitPosition<Words>::FromModel(after, Opponent(colour), g)) << n << " cell " << cell;
    }
}

TEST(BitPositionTest, MovesFollowTheRulesOnEverySize)
{
    for (int size = 4; size <= 20; ++size) {
        WithBitBoardWords(size, [&]<int Words>(std::integral_constant<int, Words>) {
            const BitGeometry<Words> g(size);
            const int cells = size * size;
            for (const int plies : {0, 3, cells / 4, cells / 2, cells - 8}) {
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    const auto game = seed * 977 + static_cast<std::uint32_t>(plies);
                    const BoardModel m = testing::RandomGame(size, game, plies);
                    const BoardModel lettered = testing::RandomGameWithForeignLetters(size, game, plies);
                    for (const char colour : {Black, White}) {
                        ExpectMovesByTheRules(m, colour, g);
                        ExpectMovesByTheRules(lettered, colour, BitGeometry<Words>(lettered));
                    }
                }
            }
        });
    }
}

}  // namespace
}  // namespace reversi
