#pragma once

#include "engine/BitBoard.h"
#include "engine/BitGeometry.h"
#include "engine/LevelNamespace.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace reversi {
REVERSI_LEVEL_BEGIN
namespace wide_moves {

#if defined(__x86_64__)
// The legal moves of a board of several words (9 x 9 and up) with 256-bit vectors, four words to a
// vector: the same walks as the plain code, from the own stones over opposing ones to an empty
// cell, one step of every word at once. A step carries the bits that leave one word into its
// neighbour, across the lanes and from one vector to the next. Only for code that runs where the
// processor has AVX2, as eight_by_eight::LegalMovesAvx2.

template <int Words>
inline constexpr int VectorCount = (Words + 3) / 4;

template <int Words>
using Lanes = __m256i[VectorCount<Words>];

// The words of `cells` in lanes; the lanes past the last word are zero.
template <int Words>
[[gnu::target("avx2")]] inline void Load(const BitBoard<Words>& cells, Lanes<Words>& out)
{
    for (int v = 0; v < VectorCount<Words>; ++v) {
        const auto* from = reinterpret_cast<const long long*>(cells.words.data() + 4 * v);
        if (4 * v + 4 <= Words) {
            out[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        } else {
            const int words = Words - 4 * v;
            const __m256i wanted = _mm256_cmpgt_epi64(_mm256_set1_epi64x(words), _mm256_set_epi64x(3, 2, 1, 0));
            out[v] = _mm256_maskload_epi64(from, wanted);
        }
    }
}

template <int Words>
[[gnu::target("avx2")]] inline BitBoard<Words> Store(const Lanes<Words>& lanes)
{
    alignas(32) std::uint64_t words[4 * VectorCount<Words>];
    for (int v = 0; v < VectorCount<Words>; ++v)
        _mm256_store_si256(reinterpret_cast<__m256i*>(words + 4 * v), lanes[v]);
    BitBoard<Words> cells;
    for (int i = 0; i < Words; ++i)
        cells.words[i] = words[i];
    return cells;
}

// Every word of `x` shifted by `by` bits up the bit order (Up) or down it, taking the bits that
// cross from the neighbouring word.
template <bool Up, int Words>
[[gnu::target("avx2")]] inline void Shifted(const Lanes<Words>& x, __m128i by, __m128i back, Lanes<Words>& out)
{
    constexpr int V = VectorCount<Words>;
    const __m256i zero = _mm256_setzero_si256();
    Lanes<Words> turned;  // each vector's words rotated by one lane towards the shift
    for (int v = 0; v < V; ++v)
        turned[v] = Up ? _mm256_permute4x64_epi64(x[v], _MM_SHUFFLE(2, 1, 0, 3))
                       : _mm256_permute4x64_epi64(x[v], _MM_SHUFFLE(0, 3, 2, 1));
    for (int v = 0; v < V; ++v) {
        if constexpr (Up) {
            // Lane 0 takes the last word of the vector below.
            const __m256i carried = _mm256_blend_epi32(turned[v], v > 0 ? turned[v - 1] : zero, 0x03);
            out[v] = _mm256_or_si256(_mm256_sll_epi64(x[v], by), _mm256_srl_epi64(carried, back));
        } else {
            // Lane 3 takes the first word of the vector above.
            const __m256i carried = _mm256_blend_epi32(turned[v], v + 1 < V ? turned[v + 1] : zero, 0xC0);
            out[v] = _mm256_or_si256(_mm256_srl_epi64(x[v], by), _mm256_sll_epi64(carried, back));
        }
    }
}

// Adds to `moves` the empty cells where a walk from an own stone along one direction, `shift`
// bits a step, over opposing stones ends.
template <bool Up, int Words>
[[gnu::target("avx2")]] inline void MovesAlong(const Lanes<Words>& own, const Lanes<Words>& opponent,
                                               const Lanes<Words>& free, const BitBoard<Words>& canStepCells,
                                               int shift, Lanes<Words>& moves)
{
    constexpr int V = VectorCount<Words>;
    const __m128i by = _mm_cvtsi32_si128(shift);
    const __m128i back = _mm_cvtsi32_si128(64 - shift);
    Lanes<Words> canStep;
    Load(canStepCells, canStep);
    Lanes<Words> through;
    Lanes<Words> frontier;
    for (int v = 0; v < V; ++v) {
        through[v] = _mm256_and_si256(opponent[v], canStep[v]);
        frontier[v] = _mm256_and_si256(own[v], canStep[v]);
    }
    Shifted<Up, Words>(frontier, by, back, frontier);
    __m256i any = _mm256_setzero_si256();
    for (int v = 0; v < V; ++v) {
        frontier[v] = _mm256_and_si256(frontier[v], through[v]);
        any = _mm256_or_si256(any, frontier[v]);
    }
    while (!_mm256_testz_si256(any, any)) {
        Shifted<Up, Words>(frontier, by, back, frontier);
        any = _mm256_setzero_si256();
        for (int v = 0; v < V; ++v) {
            moves[v] = _mm256_or_si256(moves[v], _mm256_and_si256(frontier[v], free[v]));
            frontier[v] = _mm256_and_si256(frontier[v], through[v]);
            any = _mm256_or_si256(any, frontier[v]);
        }
    }
}

// The empty cells (`free`) from which some line of opposing stones runs to an own stone.
template <int Words>
[[gnu::target("avx2")]] BitBoard<Words> LegalMovesAvx2(const BitBoard<Words>& ownCells,
                                                       const BitBoard<Words>& opponentCells,
                                                       const BitBoard<Words>& freeCells, const BitGeometry<Words>& g)
{
    constexpr int Up = BitGeometry<Words>::UpDirections;
    Lanes<Words> own;
    Lanes<Words> opponent;
    Lanes<Words> free;
    Load(ownCells, own);
    Load(opponentCells, opponent);
    Load(freeCells, free);
    Lanes<Words> moves{};
    for (int d = 0; d < Up; ++d) {
        MovesAlong<true, Words>(own, opponent, free, g.directions[d].canStep, g.directions[d].delta, moves);
        MovesAlong<false, Words>(own, opponent, free, g.directions[d + Up].canStep, -g.directions[d + Up].delta,
                                 moves);
    }
    return Store<Words>(moves);
}
#endif

}  // namespace wide_moves
REVERSI_LEVEL_END
}  // namespace reversi
