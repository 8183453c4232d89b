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
#include <thread>
#include <type_traits>
#include <utility>

namespace reversi {
REVERSI_LEVEL_BEGIN

// What one search has proved about the positions it met, so that a position reached again by
// another order of moves, or by another thread, is not searched twice: for a position (seen by
// the side to move), the depth last searched below it, whether any move there counts, a bound on
// its score, and the move that did best. The bounds hold for that depth alone; the move is a good
// first try at any depth. An entry keeps the whole position, so a hit is never a stranger's
// result.
//
// The threads of one search share the table. Each slot is read and written whole under one of a
// fixed set of spin locks, so a reader never sees half of another thread's entry; with few
// threads and many slots the locks are hardly ever contended.
template <int Words>
class TranspositionTable {
public:
    // What the stored score says about the true one; NoCountedMove: no move at the node counts.
    enum class Bound : std::uint8_t { Exact, Lower, Upper, NoCountedMove };

    // A slot never written is all zero bits: its position holds no stones, which no position
    // searched does.
    struct Entry {
        BitPosition<Words> position;
        std::int16_t score;
        std::int16_t move;
        std::int8_t depth;
        Bound bound;
    };
    static_assert(std::is_trivially_copyable_v<Entry>);

    explicit TranspositionTable(std::size_t maxBytes)
        : maxEntries_(std::bit_floor(maxBytes / sizeof(Entry))),
          size_(std::min(InitialEntries, maxEntries_)),
          entries_(ZeroedSlots(size_))
    {
    }

    // Makes room for about `wanted` entries, within the byte limit, keeping those stored. The
    // search grows the table between its iterations, while no other thread uses it, as the work
    // of the next one becomes clear, so that a small search does not pay for clearing a large
    // table.
    void reserve(std::size_t wanted)
    {
        const std::size_t size = std::min(std::bit_ceil(wanted), maxEntries_);
        if (size <= size_)
            return;
        Slots old = std::exchange(entries_, ZeroedSlots(size));
        const std::size_t oldSize = std::exchange(size_, size);
        for (std::size_t i = 0; i < oldSize; ++i)
            if ((old[i].position.own | old[i].position.opponent).any())
                entries_[slot(old[i].position)] = old[i];
    }

    std::optional<Entry> find(const BitPosition<Words>& position)
    {
        const std::size_t at = slot(position);
        Lock lock(locks_[at % LockCount].flag);
        const Entry& e = entries_[at];
        if (e.position == position)
            return e;
        return std::nullopt;
    }

    void store(const BitPosition<Words>& position, int depth, Bound bound, int score, int move)
    {
        const Entry entry{position, static_cast<std::int16_t>(score), static_cast<std::int16_t>(move),
                          static_cast<std::int8_t>(depth), bound};
        const std::size_t at = slot(position);
        Lock lock(locks_[at % LockCount].flag);
        entries_[at] = entry;
    }

private:
    struct Free {
        void operator()(Entry* entries) const { std::free(entries); }
    };
    using Slots = std::unique_ptr<Entry[], Free>;

    // Zeroed by the system, which hands out large blocks as fresh zero pages: a slot costs
    // nothing until it is first written.
    static Slots ZeroedSlots(std::size_t count)
    {
        auto* entries = static_cast<Entry*>(std::calloc(count, sizeof(Entry)));
        if (!entries)
            throw std::bad_alloc();
        return Slots(entries);
    }

    // Holds one spin lock for its lifetime.
    class Lock {
    public:
        explicit Lock(std::atomic_flag& flag) : flag_(flag)
        {
            while (flag_.test_and_set(std::memory_order_acquire))
                while (flag_.test(std::memory_order_relaxed))
                    std::this_thread::yield();
        }
        ~Lock() { flag_.clear(std::memory_order_release); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::atomic_flag& flag_;
    };

    std::size_t slot(const BitPosition<Words>& position) const
    {
        std::uint64_t h = 0;
        for (int i = 0; i < Words; ++i) {
            h = (h ^ position.own.words[i]) * 0xBF58476D1CE4E5B9U;
            h = (h ^ (h >> 29) ^ position.opponent.words[i]) * 0x94D049BB133111EBU;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h) & (size_ - 1);
    }

    static constexpr std::size_t InitialEntries = 1024;
    static constexpr std::size_t LockCount = 1024;

    std::size_t maxEntries_;
    std::size_t size_;
    Slots entries_;
    // Each lock on a cache line of its own: locks side by side would send the line back and forth
    // between the threads on every look-up, even when they never wait for each other.
    struct alignas(64) PaddedLock {
        std::atomic_flag flag;
    };
    std::array<PaddedLock, LockCount> locks_{};
};

REVERSI_LEVEL_END
}  // namespace reversi
