#pragma once

#include "engine/BitPosition.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace reversi {

// What one search has proved about the positions it met, so that a position reached again by
// another order of moves is not searched twice: for a position (seen by the side to move), the
// depth last searched below it, whether any move there counts, a bound on its score, and the move
// that did best. The bounds hold for that depth alone; the move is a good first try at any depth.
// An entry keeps the whole position, so a hit is never a stranger's result.
template <int Words>
class TranspositionTable {
public:
    // What the stored score says about the true one; NoCountedMove: no move at the node counts.
    enum class Bound : std::uint8_t { Exact, Lower, Upper, NoCountedMove };

    struct Entry {
        BitPosition<Words> position;
        std::int16_t score = 0;
        std::int16_t move = -1;
        std::int8_t depth = -1;  // -1: never written
        Bound bound = Bound::Exact;
    };

    explicit TranspositionTable(std::size_t maxBytes)
        : maxEntries_(std::bit_floor(maxBytes / sizeof(Entry))),
          entries_(std::min(InitialEntries, maxEntries_))
    {
    }

    // Makes room for about `wanted` entries, within the byte limit, keeping those stored. The
    // search grows the table between its iterations, as the work of the next one becomes clear,
    // so that a small search does not pay for clearing a large table.
    void reserve(std::size_t wanted)
    {
        const std::size_t size = std::min(std::bit_ceil(wanted), maxEntries_);
        if (size <= entries_.size())
            return;
        std::vector<Entry> old(size);
        old.swap(entries_);
        for (const Entry& e : old)
            if (e.depth >= 0)
                entries_[slot(e.position)] = e;
    }

    // How many entries have been written so far.
    std::size_t writes() const { return writes_; }

    const Entry* find(const BitPosition<Words>& position) const
    {
        const Entry& e = entries_[slot(position)];
        return e.depth >= 0 && e.position == position ? &e : nullptr;
    }

    void store(const BitPosition<Words>& position, int depth, Bound bound, int score, int move)
    {
        ++writes_;
        entries_[slot(position)] = {position, static_cast<std::int16_t>(score),
                                           static_cast<std::int16_t>(move), static_cast<std::int8_t>(depth),
                                           bound};
    }

private:
    std::size_t slot(const BitPosition<Words>& position) const
    {
        std::uint64_t h = 0;
        for (int i = 0; i < Words; ++i) {
            h = (h ^ position.own.words[i]) * 0xBF58476D1CE4E5B9U;
            h = (h ^ (h >> 29) ^ position.opponent.words[i]) * 0x94D049BB133111EBU;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h) & (entries_.size() - 1);
    }

    static constexpr std::size_t InitialEntries = 1024;

    std::size_t maxEntries_;
    std::vector<Entry> entries_;
    std::size_t writes_ = 0;
};

}  // namespace reversi
