#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace reversi {

// The positions that some thread is searching right now, by hash (PositionHash), so that another
// thread can leave them for later and take a different branch first. Only a hint: a collision
// costs time, never a wrong result.
class BusyPositions {
public:
    bool busy(std::uint64_t hash) const { return slots_[hash & Mask].load(std::memory_order_relaxed) == hash; }
    void enter(std::uint64_t hash) { slots_[hash & Mask].store(hash, std::memory_order_relaxed); }
    void leave(std::uint64_t hash)
    {
        std::uint64_t expected = hash;
        slots_[hash & Mask].compare_exchange_strong(expected, 0, std::memory_order_relaxed);
    }

private:
    static constexpr std::size_t Slots = 1 << 14;
    static constexpr std::size_t Mask = Slots - 1;
    std::array<std::atomic<std::uint64_t>, Slots> slots_{};
};

}  // namespace reversi
