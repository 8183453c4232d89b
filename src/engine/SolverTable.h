#pragma once

#include "engine/BitPosition.h"
#include "engine/LevelNamespace.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace reversi {
REVERSI_LEVEL_BEGIN

// What the solver has proved about a position: its exact final score lies in [lower, upper], and
// `move` (a cell, -1 for none) did best.
struct ScoreBounds {
    int lower = 0;
    int upper = 0;
    int move = -1;
};

// The exact solver's memory of positions, shared by all its threads without locks. Each entry
// keeps the whole position, so a hit is never another position's result, and a sequence number
// (odd while a writer is busy) lets a reader throw away an entry that changed under it: a reader
// sees either a whole entry or none. Entries come in pairs; a new position replaces the one of
// the pair with fewer empty cells below it, whose proof was cheaper to redo.
template <int Words>
class SolverTable {
public:
    using Position = BitPosition<Words>;

    // Room for about `wanted` entries, at most `maxBytes` in all.
    SolverTable(std::size_t wanted, std::size_t maxBytes)
        : size_(std::max<std::size_t>(2, std::min(std::bit_ceil(wanted), std::bit_floor(maxBytes / sizeof(Entry))))),
          entries_(Allocate(size_))
    {
    }

    std::optional<ScoreBounds> find(const Position& p, std::uint64_t hash) const
    {
        const std::size_t first = slot(hash);
        for (std::size_t i = first; i < first + 2; ++i) {
            Position stored;
            std::uint64_t data = 0;
            if (read(entries_[i], stored, data) && data != 0 && stored == p)
                return Unpack(data);
        }
        return std::nullopt;
    }

    // Starts loading the entries of `hash` into the cache, for a find or store soon after.
    void prefetch(std::uint64_t hash) const
    {
        const std::size_t first = slot(hash);
        __builtin_prefetch(&entries_[first]);
        __builtin_prefetch(&entries_[first + 1]);
    }

    void store(const Position& p, std::uint64_t hash, int empties, const ScoreBounds& bounds)
    {
        const std::size_t first = slot(hash);
        std::size_t target = first;
        for (std::size_t i = first; i < first + 2; ++i) {
            Position stored;
            std::uint64_t data = 0;
            if (read(entries_[i], stored, data) && stored == p) {
                target = i;
                break;
            }
            if (EmptiesOf(entries_[i].data.load(std::memory_order_relaxed)) <
                EmptiesOf(entries_[target].data.load(std::memory_order_relaxed)))
                target = i;
        }
        write(entries_[target], p, Pack(bounds, empties));
    }

private:
    struct Entry {
        std::atomic<std::uint64_t> sequence{0};
        std::array<std::atomic<std::uint64_t>, 2 * Words> stones{};
        std::atomic<std::uint64_t> data{0};  // 0: never written
    };
    static_assert(std::is_trivially_destructible_v<Entry>, "the table frees its block without destructors");

    // The whole table is one block of fresh entries. A large one lies on huge pages where the
    // system has them: its look-ups land all over it, and with small pages nearly every one would
    // also miss the processor's table of page addresses. Its pairs of entries start on cache lines.
    static Entry* Allocate(std::size_t count)
    {
        constexpr std::size_t HugePage = std::size_t{2} << 20;
        constexpr std::size_t CacheLine = 64;
        const std::size_t wanted = count * sizeof(Entry);
        const std::size_t alignment = wanted >= HugePage ? HugePage : CacheLine;
        const std::size_t bytes = (wanted + alignment - 1) / alignment * alignment;
        void* memory = std::aligned_alloc(alignment, bytes);
        if (memory == nullptr)
            throw std::bad_alloc();
#if defined(__linux__)
        if (alignment == HugePage)
            madvise(memory, bytes, MADV_HUGEPAGE);
#endif
        auto* entries = static_cast<Entry*>(memory);
        std::uninitialized_value_construct_n(entries, count);
        return entries;
    }

    struct FreeEntries {
        void operator()(Entry* entries) const { std::free(entries); }  // entries need no destructor
    };

    std::size_t slot(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (size_ - 2); }

    static bool read(const Entry& e, Position& p, std::uint64_t& data)
    {
        const std::uint64_t before = e.sequence.load(std::memory_order_acquire);
        if (before & 1U)
            return false;
        for (int i = 0; i < Words; ++i) {
            p.own.words[i] = e.stones[i].load(std::memory_order_relaxed);
            p.opponent.words[i] = e.stones[Words + i].load(std::memory_order_relaxed);
        }
        data = e.data.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        return e.sequence.load(std::memory_order_relaxed) == before;
    }

    // Gives up when another thread is writing the same entry: a missed store costs only time.
    static void write(Entry& e, const Position& p, std::uint64_t data)
    {
        std::uint64_t sequence = e.sequence.load(std::memory_order_relaxed);
        if ((sequence & 1U) || !e.sequence.compare_exchange_strong(sequence, sequence + 1, std::memory_order_acq_rel))
            return;
        std::atomic_thread_fence(std::memory_order_release);
        for (int i = 0; i < Words; ++i) {
            e.stones[i].store(p.own.words[i], std::memory_order_relaxed);
            e.stones[Words + i].store(p.opponent.words[i], std::memory_order_relaxed);
        }
        e.data.store(data, std::memory_order_relaxed);
        e.sequence.store(sequence + 2, std::memory_order_release);
    }

    // Four 16-bit fields: lower, upper, move + 1 and empties + 1, so that a written entry is never 0.
    static std::uint64_t Pack(const ScoreBounds& b, int empties)
    {
        const auto field = [](int v, int at) { return std::uint64_t{static_cast<std::uint16_t>(v)} << at; };
        return field(b.lower, 0) | field(b.upper, 16) | field(b.move + 1, 32) | field(empties + 1, 48);
    }

    static ScoreBounds Unpack(std::uint64_t data)
    {
        const auto field = [&](int at) { return static_cast<std::int16_t>(data >> at); };
        return {field(0), field(16), field(32) - 1};
    }

    static int EmptiesOf(std::uint64_t data) { return static_cast<int>(data >> 48) - 1; }

    std::size_t size_;
    std::unique_ptr<Entry[], FreeEntries> entries_;
};

REVERSI_LEVEL_END
}  // namespace reversi
