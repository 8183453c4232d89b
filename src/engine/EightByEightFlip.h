#pragma once

#include "engine/EightByEight.h"
#include "engine/LevelNamespace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace reversi {
REVERSI_LEVEL_BEGIN
namespace eight_by_eight {

// The stones a move turns on the 8 x 8 board (cell (x, y) is bit 8x + y, as in EightByEight.h),
// with the eight rays from every cell worked out when compiling. Along each ray the first cell
// that is not an opposing stone must hold a stone of the mover, and every cell before it turns.

namespace flip_detail {

// The cells from `cell` outward along (dx, dy), the cell itself left out.
constexpr std::uint64_t Ray(int cell, int dx, int dy)
{
    std::uint64_t ray = 0;
    for (int x = cell / 8 + dx, y = cell % 8 + dy; x >= 0 && x < 8 && y >= 0 && y < 8; x += dx, y += dy)
        ray |= std::uint64_t{1} << (8 * x + y);
    return ray;
}

// Rays 0..3 run up the bit order (their nearest cell is their lowest bit), rays 4..7 down.
constexpr int RayCount = 8;
constexpr std::array<std::array<int, 2>, RayCount> RaySteps{{{0, 1}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr std::array<std::array<std::uint64_t, RayCount>, 64> MakeRays()
{
    std::array<std::array<std::uint64_t, RayCount>, 64> rays{};
    for (int cell = 0; cell < 64; ++cell)
        for (int r = 0; r < RayCount; ++r)
            rays[cell][r] = Ray(cell, RaySteps[r][0], RaySteps[r][1]);
    return rays;
}

alignas(32) inline constexpr auto Rays = MakeRays();

constexpr std::array<std::uint64_t, 64> MakeNeighbours()
{
    std::array<std::uint64_t, 64> neighbours{};
    for (int cell = 0; cell < 64; ++cell) {
        for (const auto& [dx, dy] : RaySteps) {
            const int x = cell / 8 + dx;
            const int y = cell % 8 + dy;
            if (x >= 0 && x < 8 && y >= 0 && y < 8)
                neighbours[cell] |= std::uint64_t{1} << (8 * x + y);
        }
    }
    return neighbours;
}

inline constexpr auto NeighbourCells = MakeNeighbours();

// All ones when `closer` is a stone of `mine`, else zero.
constexpr std::uint64_t ClosedBy(std::uint64_t closer, std::uint64_t mine) { return 0 - std::uint64_t{(closer & mine) != 0}; }

}  // namespace flip_detail

// The cells next to `cell`: a stone there turns nothing unless one of them holds an opposing stone.
constexpr std::uint64_t Neighbours(int cell) { return flip_detail::NeighbourCells[cell]; }

// The stones of `theirs` that a stone of `mine` put on the empty `cell` (0..63) turns; none when
// the cell is no legal move.
constexpr std::uint64_t Flipped(std::uint64_t mine, std::uint64_t theirs, int cell)
{
    using namespace flip_detail;
    const auto& rays = Rays[cell];
    std::uint64_t turned = 0;
    for (int r = 0; r < RayCount / 2; ++r) {
        const std::uint64_t blockers = rays[r] & ~theirs;
        const std::uint64_t closer = blockers & (0 - blockers);
        turned |= rays[r] & (closer - 1) & ClosedBy(closer, mine);
    }
    for (int r = RayCount / 2; r < RayCount; ++r) {
        const std::uint64_t closer = std::bit_floor(rays[r] & ~theirs);
        turned |= rays[r] & ~((closer << 1) - 1) & ClosedBy(closer, mine);
    }
    return turned;
}

#if defined(__x86_64__)
// Flipped with the four rays up the bit order in the lanes of one 256-bit vector and the four rays
// down in another. Down a ray the nearest cell that is no opposing stone is its highest such bit:
// every such cell with another one nearer is cleared by smearing them all further down the ray.
// Only for code that runs where the processor has AVX2, as LegalMovesAvx2.
REVERSI_AVX2_INLINE std::uint64_t FlippedAvx2(std::uint64_t mine, std::uint64_t theirs, int cell)
{
    using namespace flip_detail;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i own = _mm256_set1_epi64x(static_cast<long long>(mine));
    const __m256i opposing = _mm256_set1_epi64x(static_cast<long long>(theirs));
    const auto* rays = reinterpret_cast<const __m256i*>(Rays[cell].data());
    const __m256i up = _mm256_load_si256(rays);
    const __m256i down = _mm256_load_si256(rays + 1);

    const __m256i upBlockers = _mm256_andnot_si256(opposing, up);
    const __m256i upCloser = _mm256_and_si256(upBlockers, _mm256_sub_epi64(zero, upBlockers));
    const __m256i upOpen = _mm256_cmpeq_epi64(_mm256_and_si256(upCloser, own), zero);
    const __m256i upTurned =
        _mm256_andnot_si256(upOpen, _mm256_and_si256(up, _mm256_add_epi64(upCloser, _mm256_cmpeq_epi64(zero, zero))));

    // Rays 4..7 step by -1, -7, -8 and -9 bits.
    const __m256i step = _mm256_set_epi64x(9, 8, 7, 1);
    const __m256i downBlockers = _mm256_andnot_si256(opposing, down);
    __m256i farther = _mm256_srlv_epi64(downBlockers, step);
    farther = _mm256_or_si256(farther, _mm256_srlv_epi64(farther, step));
    farther = _mm256_or_si256(farther, _mm256_srlv_epi64(farther, _mm256_slli_epi64(step, 1)));
    farther = _mm256_or_si256(farther, _mm256_srlv_epi64(farther, _mm256_slli_epi64(step, 2)));
    const __m256i downOutflank = _mm256_and_si256(_mm256_andnot_si256(farther, downBlockers), own);
    const __m256i downTurned = _mm256_and_si256(down, _mm256_slli_epi64(_mm256_sub_epi64(zero, downOutflank), 1));

    const __m256i turned = _mm256_or_si256(upTurned, downTurned);
    const __m128i half = _mm_or_si128(_mm256_castsi256_si128(turned), _mm256_extracti128_si256(turned, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(half) | _mm_extract_epi64(half, 1));
}
#endif

// Flipped, with vector instructions where this level has them.
[[gnu::always_inline]] inline std::uint64_t FlippedFastest(std::uint64_t mine, std::uint64_t theirs, int cell)
{
#if REVERSI_LEVEL_HAS_AVX2
    return FlippedAvx2(mine, theirs, cell);
#else
    return Flipped(mine, theirs, cell);
#endif
}

// What the evaluation gives a set of stones: `stone` each, `edge` more on `edgeCells` and
// `secondLine` more on `secondLineCells`.
struct StoneWorths {
    std::uint64_t edgeCells;
    std::uint64_t secondLineCells;
    int stone;
    int edge;
    int secondLine;
    const std::int8_t* cellWorth;  // the worth of a stone on each cell

    [[gnu::always_inline]] int of(std::uint64_t stones) const
    {
        return stone * std::popcount(stones) + edge * std::popcount(stones & edgeCells) +
               secondLine * std::popcount(stones & secondLineCells);
    }
};

// Calls f(cell, gain) for the moves of `moves` in bit order while it answers true: `gain` is the
// worth the move at `cell` adds for the side with `mine` (its new stone, and each turned stone
// twice: it leaves the other side and joins the mover's). A function of its own: inlined, it
// made the search's nodes too large for the compiler to inline what they call at every move.
template <typename F>
[[gnu::noinline]] void ForEachGain(std::uint64_t mine, std::uint64_t theirs, std::uint64_t moves,
                                   const StoneWorths& w, F&& f)
{
    for (; moves != 0; moves &= moves - 1) {
        const int cell = std::countr_zero(moves);
        if (!f(cell, w.cellWorth[cell] + 2 * w.of(FlippedFastest(mine, theirs, cell))))
            return;
    }
}

}  // namespace eight_by_eight
REVERSI_LEVEL_END
}  // namespace reversi
