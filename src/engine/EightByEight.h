#pragma once

#include <cstdint>

namespace reversi::eight_by_eight {

// Move generation for the 8 x 8 board, the size played most, with every shift and mask fixed when
// compiling. Cell (x, y) is bit 8x + y, so a step along y is a shift by 1, along x by 8, and the
// diagonals by 7 and 9; only steps that change y can leave the board sideways and wrap into the
// next row.
inline constexpr std::uint64_t InnerColumns = 0x7e7e7e7e7e7e7e7eULL;  // y from 1 to 6

// The empty cells of `free` where a run of `through` stones starting next to a `mine` stone ends,
// along one axis both ways. The run grows by one cell twice, then by two cells twice, which covers
// the six cells a run can hold.
template <int Shift>
constexpr std::uint64_t MovesAlong(std::uint64_t mine, std::uint64_t through, std::uint64_t free)
{
    const std::uint64_t pairsUp = through & (through << Shift);
    const std::uint64_t pairsDown = through & (through >> Shift);
    std::uint64_t up = through & (mine << Shift);
    std::uint64_t down = through & (mine >> Shift);
    up |= through & (up << Shift);
    down |= through & (down >> Shift);
    up |= pairsUp & (up << 2 * Shift);
    down |= pairsDown & (down >> 2 * Shift);
    up |= pairsUp & (up << 2 * Shift);
    down |= pairsDown & (down >> 2 * Shift);
    return ((up << Shift) | (down >> Shift)) & free;
}

// The empty cells from which some line of `theirs` stones runs to one of `mine`. Runs that change
// column pass only through the inner columns, so that no shift carries them across the board's
// side.
constexpr std::uint64_t LegalMoves(std::uint64_t mine, std::uint64_t theirs)
{
    const std::uint64_t free = ~(mine | theirs);
    const std::uint64_t inner = theirs & InnerColumns;
    return MovesAlong<1>(mine, inner, free) | MovesAlong<7>(mine, inner, free) |
           MovesAlong<8>(mine, theirs, free) | MovesAlong<9>(mine, inner, free);
}

}  // namespace reversi::eight_by_eight
