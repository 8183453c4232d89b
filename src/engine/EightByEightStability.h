#pragma once

#include "engine/LevelNamespace.h"

#include <cstdint>

namespace reversi {
REVERSI_LEVEL_BEGIN
namespace eight_by_eight {

// Stones that nothing can turn any more, on the 8 x 8 board (cell (x, y) is bit 8x + y), with
// every shift fixed when compiling. The exact solver takes them for a bound on the final score.

namespace stability_detail {

inline constexpr std::uint64_t NotFirstRow = 0xfefefefefefefefeULL;  // y from 1 to 7
inline constexpr std::uint64_t NotLastRow = 0x7f7f7f7f7f7f7f7fULL;   // y from 0 to 6
inline constexpr std::uint64_t Border = 0xff818181818181ffULL;

// The cells whose neighbour on either side along one of the four lines lies in `s`: along y
// (1), x (8), the diagonal of x and y (9) and the other diagonal (7).
constexpr std::uint64_t BesideAlongY(std::uint64_t s) { return ((s >> 1) & NotLastRow) | ((s << 1) & NotFirstRow); }
constexpr std::uint64_t BesideAlongX(std::uint64_t s) { return (s >> 8) | (s << 8); }
constexpr std::uint64_t BesideAlongRising(std::uint64_t s) { return ((s >> 9) & NotLastRow) | ((s << 9) & NotFirstRow); }
constexpr std::uint64_t BesideAlongFalling(std::uint64_t s) { return ((s >> 7) & NotFirstRow) | ((s << 7) & NotLastRow); }

// The cells whose line through `shift`-steps holds no empty cell: the empty cells spread both
// ways along the line, seven steps, and what they never reach is full.
template <int Shift>
constexpr std::uint64_t FullDiagonals(std::uint64_t filled)
{
    // Moving up by 9 raises y, by 7 lowers it; either must not cross the board's side.
    constexpr std::uint64_t upFrom = Shift == 9 ? NotLastRow : NotFirstRow;
    constexpr std::uint64_t downFrom = Shift == 9 ? NotFirstRow : NotLastRow;
    std::uint64_t up = ~filled;
    std::uint64_t down = ~filled;
    for (int k = 0; k < 7; ++k) {
        up |= (up & upFrom) << Shift;
        down |= (down & downFrom) >> Shift;
    }
    return ~(up | down);
}

// The cells whose y line (one byte) is full.
constexpr std::uint64_t FullAlongY(std::uint64_t filled)
{
    std::uint64_t f = filled & (filled >> 4);
    f &= f >> 2;
    f &= f >> 1;
    return (f & 0x0101010101010101ULL) * 0xff;
}

// The cells whose x line (one bit of every byte) is full.
constexpr std::uint64_t FullAlongX(std::uint64_t filled)
{
    std::uint64_t f = filled & (filled >> 32);
    f &= f >> 16;
    f &= f >> 8;
    return (f & 0xff) * 0x0101010101010101ULL;
}

}  // namespace stability_detail

// The empty cells next to a stone of `stones`: where the other side might one day move.
constexpr std::uint64_t EmptyNeighbours(std::uint64_t stones, std::uint64_t filled)
{
    using namespace stability_detail;
    const std::uint64_t sideways = ((stones << 1) & NotFirstRow) | ((stones >> 1) & NotLastRow);
    const std::uint64_t line = stones | sideways;
    return (sideways | (line << 8) | (line >> 8)) & ~filled;
}

// The stones of `stones` that can never turn, given the cells `filled` so far: along each of the
// four lines through such a stone, the line is full, or a neighbour on the line is the board's
// side or another such stone. Grown from the sides until nothing more qualifies.
constexpr std::uint64_t StableStones(std::uint64_t stones, std::uint64_t filled)
{
    using namespace stability_detail;
    const std::uint64_t alongY = FullAlongY(filled) | ~NotFirstRow | ~NotLastRow;
    const std::uint64_t alongX = FullAlongX(filled) | 0xff000000000000ffULL;
    const std::uint64_t rising = FullDiagonals<9>(filled) | Border;
    const std::uint64_t falling = FullDiagonals<7>(filled) | Border;
    std::uint64_t found = 0;
    for (;;) {
        const std::uint64_t next = stones & (alongY | BesideAlongY(found)) & (alongX | BesideAlongX(found)) &
                                   (rising | BesideAlongRising(found)) & (falling | BesideAlongFalling(found));
        if (next == found)
            return found;
        found = next;
    }
}

}  // namespace eight_by_eight
REVERSI_LEVEL_END
}  // namespace reversi
