#pragma once

#include "engine/LevelNamespace.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace reversi {
REVERSI_LEVEL_BEGIN
namespace eight_by_eight {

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

#if defined(__x86_64__)
// LegalMoves with the four axes side by side in the lanes of one 256-bit vector, about a third of
// the instructions. Only for code that runs where the processor has AVX2: the levels that have it,
// and tests that ask the processor first.
[[gnu::target("avx2")]] inline std::uint64_t LegalMovesAvx2(std::uint64_t mine, std::uint64_t theirs)
{
    const auto inner = static_cast<long long>(InnerColumns);
    const __m256i shift = _mm256_set_epi64x(9, 8, 7, 1);
    const __m256i shift2 = _mm256_add_epi64(shift, shift);
    const __m256i own = _mm256_set1_epi64x(static_cast<long long>(mine));
    const __m256i through = _mm256_and_si256(_mm256_set1_epi64x(static_cast<long long>(theirs)),
                                             _mm256_set_epi64x(inner, -1, inner, inner));
    const __m256i pairsUp = _mm256_and_si256(through, _mm256_sllv_epi64(through, shift));
    const __m256i pairsDown = _mm256_srlv_epi64(pairsUp, shift);
    __m256i up = _mm256_and_si256(through, _mm256_sllv_epi64(own, shift));
    __m256i down = _mm256_and_si256(through, _mm256_srlv_epi64(own, shift));
    up = _mm256_or_si256(up, _mm256_and_si256(through, _mm256_sllv_epi64(up, shift)));
    down = _mm256_or_si256(down, _mm256_and_si256(through, _mm256_srlv_epi64(down, shift)));
    for (int i = 0; i < 2; ++i) {
        up = _mm256_or_si256(up, _mm256_and_si256(pairsUp, _mm256_sllv_epi64(up, shift2)));
        down = _mm256_or_si256(down, _mm256_and_si256(pairsDown, _mm256_srlv_epi64(down, shift2)));
    }
    const __m256i ends = _mm256_or_si256(_mm256_sllv_epi64(up, shift), _mm256_srlv_epi64(down, shift));
    const __m128i half = _mm_or_si128(_mm256_castsi256_si128(ends), _mm256_extracti128_si256(ends, 1));
    const auto lanes = static_cast<std::uint64_t>(_mm_cvtsi128_si64(half) | _mm_extract_epi64(half, 1));
    return lanes & ~(mine | theirs);
}
#endif

// LegalMoves, with vector instructions where this level has them.
inline std::uint64_t LegalMovesFastest(std::uint64_t mine, std::uint64_t theirs)
{
#if REVERSI_LEVEL_HAS_AVX2
    return LegalMovesAvx2(mine, theirs);
#else
    return LegalMoves(mine, theirs);
#endif
}

}  // namespace eight_by_eight
REVERSI_LEVEL_END
}  // namespace reversi
