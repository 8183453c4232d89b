#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace reversi::eight_by_eight {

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

inline constexpr auto Rays = MakeRays();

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

}  // namespace reversi::eight_by_eight
