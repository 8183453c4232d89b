#pragma once

#include "engine/LevelNamespace.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace reversi {
REVERSI_LEVEL_BEGIN

// A set of cells of one board, a bit a cell, cell (x, y) of an N x N board at bit x * N + y, so
// that rising bit numbers follow the search's scan order. Words 64-bit words hold up to 64 * Words
// cells. Written out rather than std::bitset because the search's innermost loop needs shifts by a
// handful of cells and a walk over the set bits, which std::bitset offers only in general form.
// Bits past the last cell in play stay clear: every operation that could set them is masked.
template <int Words>
struct BitBoard {
    std::array<std::uint64_t, Words> words{};

    static BitBoard Cell(int index)
    {
        BitBoard b;
        b.set(index);
        return b;
    }

    bool test(int index) const { return (words[index >> 6] >> (index & 63)) & 1U; }
    void set(int index) { words[index >> 6] |= std::uint64_t{1} << (index & 63); }
    void reset(int index) { words[index >> 6] &= ~(std::uint64_t{1} << (index & 63)); }

    bool any() const
    {
        std::uint64_t all = 0;
        for (const std::uint64_t w : words)
            all |= w;
        return all != 0;
    }

    int count() const
    {
        int n = 0;
        for (const std::uint64_t w : words)
            n += std::popcount(w);
        return n;
    }

    // Clears the lowest set bit and returns its index; the set must not be empty.
    int takeFirst()
    {
        int base = 0;
        for (std::uint64_t& w : words) {
            if (w != 0) {
                const int index = base + std::countr_zero(w);
                w &= w - 1;
                return index;
            }
            base += 64;
        }
        return -1;
    }

    // Every cell moved `k` (1..63) places up or down the bit order; bits pushed past either end drop.
    BitBoard shiftedUp(int k) const
    {
        BitBoard r;
        for (int i = Words - 1; i > 0; --i)
            r.words[i] = (words[i] << k) | (words[i - 1] >> (64 - k));
        r.words[0] = words[0] << k;
        return r;
    }

    BitBoard shiftedDown(int k) const
    {
        BitBoard r;
        for (int i = 0; i < Words - 1; ++i)
            r.words[i] = (words[i] >> k) | (words[i + 1] << (64 - k));
        r.words[Words - 1] = words[Words - 1] >> k;
        return r;
    }

    BitBoard& operator&=(const BitBoard& o)
    {
        for (int i = 0; i < Words; ++i)
            words[i] &= o.words[i];
        return *this;
    }
    BitBoard& operator|=(const BitBoard& o)
    {
        for (int i = 0; i < Words; ++i)
            words[i] |= o.words[i];
        return *this;
    }
    BitBoard& operator^=(const BitBoard& o)
    {
        for (int i = 0; i < Words; ++i)
            words[i] ^= o.words[i];
        return *this;
    }

    friend BitBoard operator&(BitBoard a, const BitBoard& b) { return a &= b; }
    friend BitBoard operator|(BitBoard a, const BitBoard& b) { return a |= b; }
    friend BitBoard operator^(BitBoard a, const BitBoard& b) { return a ^= b; }
    // The cells of `a` that are not in `b`.
    friend BitBoard Without(BitBoard a, const BitBoard& b)
    {
        for (int i = 0; i < Words; ++i)
            a.words[i] &= ~b.words[i];
        return a;
    }
    // Word by word without branches: the defaulted comparison calls memcmp, which costs more
    // than the comparison itself on the search's hot paths.
    friend bool operator==(const BitBoard& a, const BitBoard& b)
    {
        std::uint64_t differ = 0;
        for (int i = 0; i < Words; ++i)
            differ |= a.words[i] ^ b.words[i];
        return differ == 0;
    }
};

inline constexpr int MaxBitBoardWords = 7;  // 400 cells of a 20 x 20 board

constexpr int BitBoardWordsFor(int size) { return (size * size + 63) / 64; }

// Calls `f` with std::integral_constant<int, Words> for the bit board that fits a board of `size`
// (4..20), so that code templated on the word count is instantiated once per width.
template <typename F>
decltype(auto) WithBitBoardWords(int size, F&& f)
{
    switch (BitBoardWordsFor(size)) {
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    case 4: return f(std::integral_constant<int, 4>{});
    case 5: return f(std::integral_constant<int, 5>{});
    case 6: return f(std::integral_constant<int, 6>{});
    default: return f(std::integral_constant<int, MaxBitBoardWords>{});
    }
}

REVERSI_LEVEL_END
}  // namespace reversi
