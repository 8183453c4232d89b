#pragma once

#include "board/Board.h"
#include "engine/BitBoard.h"
#include "engine/BitGeometry.h"
#include "engine/EightByEight.h"
#include "engine/EightByEightFlip.h"
#include "engine/Evaluate.h"
#include "engine/LevelNamespace.h"
#include "engine/WideMoves.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace reversi {
REVERSI_LEVEL_BEGIN

// A position as the side to move sees it: its own stones and its opponent's. The rules and the
// evaluation treat both colours alike, so the search needs no colour: after a move the two sets
// change places, and scores are from the side to move. A cell of neither set is empty or holds a
// foreign letter, as the geometry tells: those letters only ever turn into stones, so the two sets
// and the letters at the start of a search make the whole position.
template <int Words>
struct BitPosition {
    using Cells = BitBoard<Words>;
    using Geometry = BitGeometry<Words>;

    Cells own;
    Cells opponent;

    static BitPosition FromModel(const BoardModel& model, char colour, const Geometry& g)
    {
        BitPosition p;
        for (int x = 0; x < g.size; ++x) {
            for (int y = 0; y < g.size; ++y) {
                const char cell = model.board.at(x, y);
                if (cell == colour)
                    p.own.set(x * g.size + y);
                else if (cell == Opponent(colour))
                    p.opponent.set(x * g.size + y);
            }
        }
        return p;
    }

    Cells empty(const Geometry& g) const { return Without(g.open, own | opponent); }
    // Whether every cell holds a stone of one side or the other, which decides the board.
    bool full(const Geometry& g) const { return !Without(g.inPlay, own | opponent).any(); }
    // The foreign letters no move has turned yet.
    Cells foreign(const Geometry& g) const { return Without(g.foreign, own | opponent); }

    // The empty cells from which a line runs to an own stone over opposing stones and foreign
    // letters, its first cell an opposing stone.
    Cells legalMoves(const Geometry& g) const
    {
        if (g.hasForeign) [[unlikely]]
            return movesOverForeign(g);
        if constexpr (Words == 1) {
            if (g.size == 8)
                return Cells{{eight_by_eight::LegalMovesFastest(own.words[0], opponent.words[0])}};
            return Cells{{movesInOneWord<false>(g, empty(g).words[0])}};
        } else {
#if REVERSI_LEVEL_HAS_AVX2
            return wide_moves::LegalMovesAvx2(own, opponent, empty(g), g);
#else
            return plainLegalMoves(g);
#endif
        }
    }

    // legalMoves on a board of several words without vector instructions: the walks over the
    // words near the stones only.
    Cells plainLegalMoves(const Geometry& g) const
    {
        static_assert(Words > 1);
        return g.hasForeign ? movesOverForeign(g) : movesNearStones<false>(g);
    }

    // The position after the side to move puts a stone on `cell`, seen by the other side.
    BitPosition play(const Geometry& g, int cell) const
    {
        if (g.hasForeign) [[unlikely]]
            return playOverForeign(g, cell);
        if constexpr (Words == 1) {
            const std::uint64_t turned = turnedInOneWord(g, cell);
            return {{{opponent.words[0] ^ turned}}, {{own.words[0] | turned | std::uint64_t{1} << cell}}};
        } else {
            Cells turned;
            forEachTurned(g, cell, [&](int at) { turned.set(at); });
            BitPosition next{opponent ^ turned, own | turned};
            next.opponent.set(cell);
            return next;
        }
    }

    // The evaluation's score from the side to move: worth of its stones less worth of the
    // opponent's, and the whole-board bonus when one side holds every cell.
    int evaluate(const Geometry& g) const
    {
        return material(g) + wholeBoardBonus(g, own) - wholeBoardBonus(g, opponent);
    }

    // The evaluation without the whole-board bonus, which only a full board can earn. Inlined by
    // force, as the compiler left it out of the search's leaves.
    [[gnu::always_inline]] int material(const Geometry& g) const { return worth(g, own) - worth(g, opponent); }

    // How much a stone on `cell` adds to the mover's material: the new stone, each turned stone
    // twice (it leaves the opponent's side and joins the mover's) and each turned foreign letter
    // once. Cheaper than play() where only the score after the move matters.
    int gain(const Geometry& g, int cell) const
    {
        if (g.hasForeign) [[unlikely]]
            return gainOverForeign(g, cell);
        if constexpr (Words == 1) {
            const Cells turned{{turnedInOneWord(g, cell)}};
            return g.worth[cell] + 2 * worth(g, turned);
        } else {
            int added = g.worth[cell];
            forEachTurned(g, cell, [&](int at) { added += 2 * g.worth[at]; });
            return added;
        }
    }

    // Calls f(cell, gain(g, cell)) for the moves of `moves` in scan order while it answers true.
    template <typename F>
    void forEachGain(const Geometry& g, Cells moves, F&& f) const
    {
        if constexpr (Words == 1) {
            if (g.size == 8 && !g.hasForeign) {
                const eight_by_eight::StoneWorths worths{g.edge.words[0], g.secondLine.words[0], StoneWorth,
                                                         EdgeWorth, SecondLineWorth, g.worth.data()};
                eight_by_eight::ForEachGain(own.words[0], opponent.words[0], moves.words[0], worths, f);
                return;
            }
        }
        while (moves.any()) {
            const int cell = moves.takeFirst();
            if (!f(cell, gain(g, cell)))
                return;
        }
    }

    friend bool operator==(const BitPosition&, const BitPosition&) = default;

private:
    // The words that hold the stones and the cells next to them: a move lies next to a run of
    // stones, and a neighbour is at most a row and a cell away in bit order.
    struct WordRange {
        int first;
        int last;
    };

    WordRange wordsNearStones(const Geometry& g) const
    {
        const Cells stones = own | opponent;
        int first = 0;
        while (first < Words - 1 && stones.words[first] == 0)
            ++first;
        int last = Words - 1;
        while (last > first && stones.words[last] == 0)
            --last;
        const int reach = g.size + 1;
        const int lowest = first * 64 + std::countr_zero(stones.words[first]) - reach;
        const int highest = last * 64 + 63 - std::countl_zero(stones.words[last]) + reach;
        return {std::max(lowest, 0) / 64, std::min(highest / 64, Words - 1)};
    }

    // plainLegalMoves, the walks passing foreign letters or not.
    template <bool OverForeign>
    Cells movesNearStones(const Geometry& g) const
    {
        const Cells free = empty(g);
        const Cells passable = OverForeign ? opponent | foreign(g) : opponent;
        const WordRange range = wordsNearStones(g);
        Cells moves;
        for (int d = 0; d < Geometry::UpDirections; ++d) {
            movesAlong<true, OverForeign>(g, d, free, passable, range, moves);
            movesAlong<false, OverForeign>(g, d + Geometry::UpDirections, free, passable, range, moves);
        }
        return moves;
    }

    // Walks from every own stone along direction d over `passable` cells (opposing stones, and
    // foreign letters when OverForeign), and adds to `moves` the empty cells where such a walk
    // ends on an opposing stone. Only the words of `range` take part: outside them the walks have
    // nothing to start from or pass through (a line between two stones lies between them in bit
    // order).
    template <bool Up, bool OverForeign>
    void movesAlong(const Geometry& g, int d, const Cells& free, const Cells& passable, WordRange range,
                    Cells& moves) const
    {
        const int delta = Up ? g.directions[d].delta : -g.directions[d].delta;
        const Cells& canStep = g.directions[d].canStep;
        // Each word of `from` moved one step along d, taking the bits that cross from the
        // neighbouring word; words outside the range are empty.
        const auto shifted = [&](const Cells& from, int i) {
            if constexpr (Up)
                return (from.words[i] << delta) | (i > 0 ? from.words[i - 1] >> (64 - delta) : 0);
            else
                return (from.words[i] >> delta) | (i < Words - 1 ? from.words[i + 1] << (64 - delta) : 0);
        };
        Cells through;
        Cells starts;
        for (int i = range.first; i <= range.last; ++i) {
            through.words[i] = passable.words[i] & canStep.words[i];
            starts.words[i] = own.words[i] & canStep.words[i];
        }
        // The frontier holds only stones that can step along d, so it moves without the mask.
        Cells frontier;
        std::uint64_t any = 0;
        for (int i = range.first; i <= range.last; ++i) {
            frontier.words[i] = shifted(starts, i) & through.words[i];
            any |= frontier.words[i];
        }
        while (any != 0) {
            Cells closing;  // the walks' cells from which a move may follow
            if constexpr (OverForeign)
                for (int i = range.first; i <= range.last; ++i)
                    closing.words[i] = frontier.words[i] & opponent.words[i];
            Cells next;
            any = 0;
            for (int i = range.first; i <= range.last; ++i) {
                next.words[i] = shifted(frontier, i);
                moves.words[i] |= (OverForeign ? shifted(closing, i) : next.words[i]) & free.words[i];
                next.words[i] &= through.words[i];
                any |= next.words[i];
            }
            frontier = next;
        }
    }

    // legalMoves on a board of one word: every direction's walk at once, a fixed number of steps,
    // as many as the longest run of opposing stones (and foreign letters, when OverForeign) an
    // 8 x 8 board can hold. With foreign letters a move follows from the walks' opposing stones.
    template <bool OverForeign>
    std::uint64_t movesInOneWord(const Geometry& g, std::uint64_t free) const
    {
        constexpr int LongestRun = 6;
        const std::uint64_t mine = own.words[0];
        const std::uint64_t closing = opponent.words[0];
        const std::uint64_t theirs = OverForeign ? closing | foreign(g).words[0] : closing;
        std::uint64_t moves = 0;
        for (int d = 0; d < Geometry::UpDirections; ++d) {
            const int shift = g.directions[d].delta;
            const std::uint64_t up = g.directions[d].canStep.words[0];
            const std::uint64_t down = g.directions[d + Geometry::UpDirections].canStep.words[0];
            std::uint64_t runUp = ((mine & up) << shift) & theirs;
            std::uint64_t runDown = ((mine & down) >> shift) & theirs;
            for (int i = 1; i < LongestRun; ++i) {
                runUp |= ((runUp & up) << shift) & theirs;
                runDown |= ((runDown & down) >> shift) & theirs;
            }
            if constexpr (OverForeign) {
                runUp &= closing;
                runDown &= closing;
            }
            moves |= (((runUp & up) << shift) | ((runDown & down) >> shift)) & free;
        }
        return moves;
    }

    // Calls f with each opposing stone that a stone on `cell` encloses (boards of several words;
    // one word takes turnedInOneWord).
    template <typename F>
    void forEachTurned(const Geometry& g, int cell, F f) const
    {
        // Only a direction whose first step lands on an opposing stone can turn anything; those
        // are found without a branch each, which a walk's first step would mispredict half the time.
        unsigned opposed = 0;
        for (int d = 0; d < 2 * Geometry::UpDirections; ++d) {
            const int next = g.reach[cell][d] > 0 ? cell + g.directions[d].delta : cell;
            opposed |= unsigned{opponent.test(next)} << d;
        }
        for (; opposed != 0; opposed &= opposed - 1)
            forEachTurnedAlong(g, cell, std::countr_zero(opposed), f);
    }

    // Steps from `cell` along direction d over opposing stones; when an own stone closes the run,
    // calls f with each stone of it.
    template <typename F>
    void forEachTurnedAlong(const Geometry& g, int cell, int d, F f) const
    {
        const int delta = g.directions[d].delta;
        const int reach = g.reach[cell][d];
        int steps = 1;
        int at = cell + delta;
        while (steps <= reach && opponent.test(at)) {
            ++steps;
            at += delta;
        }
        if (steps > 1 && steps <= reach && own.test(at))
            for (int between = cell + delta; between != at; between += delta)
                f(between);
    }

    // legalMoves, play and gain where foreign letters stand; out of line, so that the paths for
    // boards without them stay small enough to inline.
    [[gnu::noinline]] Cells movesOverForeign(const Geometry& g) const
    {
        if constexpr (Words == 1)
            return Cells{{movesInOneWord<true>(g, empty(g).words[0])}};
        else
            return movesNearStones<true>(g);
    }

    [[gnu::noinline]] BitPosition playOverForeign(const Geometry& g, int cell) const
    {
        const Cells turned = turnedOverForeign(g, cell);
        BitPosition next{Without(opponent, turned), own | turned};
        next.opponent.set(cell);
        return next;
    }

    [[gnu::noinline]] int gainOverForeign(const Geometry& g, int cell) const
    {
        const Cells turned = turnedOverForeign(g, cell);
        return g.worth[cell] + 2 * worth(g, turned & opponent) + worth(g, Without(turned, opponent));
    }

    // The cells a stone on `cell` turns where foreign letters stand: along each direction whose
    // first step meets an opposing stone, a run over opposing stones and foreign letters that an
    // own stone closes turns from its first cell to its last opposing stone; a letter beyond that
    // stays.
    Cells turnedOverForeign(const Geometry& g, int cell) const
    {
        if constexpr (Words == 1)
            return Cells{{turnedOverForeignInOneWord(g, cell)}};
        const Cells passable = opponent | foreign(g);
        unsigned opposed = 0;  // as in forEachTurned
        for (int d = 0; d < 2 * Geometry::UpDirections; ++d) {
            const int next = g.reach[cell][d] > 1 ? cell + g.directions[d].delta : cell;
            opposed |= unsigned{opponent.test(next)} << d;
        }
        Cells turned;
        for (; opposed != 0; opposed &= opposed - 1) {
            const int d = std::countr_zero(opposed);
            const int delta = g.directions[d].delta;
            const int reach = g.reach[cell][d];
            int last = cell + delta;  // the last opposing stone of the run
            int steps = 2;
            int at = last + delta;
            for (; steps <= reach && passable.test(at); ++steps, at += delta)
                if (opponent.test(at))
                    last = at;
            if (steps <= reach && own.test(at))
                for (int between = cell + delta; between != last + delta; between += delta)
                    turned.set(between);
        }
        return turned;
    }

    // turnedOverForeign on a board of one word, ray by ray as turnedInOneWord: the cells before
    // the first one that is neither an opposing stone nor a letter turn, up to the last opposing
    // stone among them, when that first cell is an own stone and the ray's nearest cell an
    // opposing stone.
    std::uint64_t turnedOverForeignInOneWord(const Geometry& g, int cell) const
    {
        const std::uint64_t mine = own.words[0];
        const std::uint64_t theirs = opponent.words[0];
        const std::uint64_t passable = theirs | foreign(g).words[0];
        const auto& rays = g.rays[cell];
        std::uint64_t turned = 0;
        for (int d = 0; d < Geometry::UpDirections; ++d) {
            const std::uint64_t ray = rays[d];
            const std::uint64_t blockers = ray & ~passable;
            const std::uint64_t closer = blockers & (0 - blockers);
            const std::uint64_t run = ray & (closer - 1);
            const std::uint64_t lastOpposing = std::bit_floor(run & theirs);
            const bool closes = (closer & mine) != 0 && (ray & (0 - ray) & theirs) != 0;
            turned |= run & ((lastOpposing << 1) - 1) & (0 - std::uint64_t{closes});
        }
        for (int d = Geometry::UpDirections; d < 2 * Geometry::UpDirections; ++d) {
            const std::uint64_t ray = rays[d];
            const std::uint64_t closer = std::bit_floor(ray & ~passable);
            const std::uint64_t run = ray & ~((closer << 1) - 1);
            const std::uint64_t opposing = run & theirs;
            const std::uint64_t lastOpposing = opposing & (0 - opposing);
            const bool closes = (closer & mine) != 0 && (std::bit_floor(ray) & theirs) != 0;
            turned |= run & ~(lastOpposing - 1) & (0 - std::uint64_t{closes});
        }
        return turned;
    }

    // forEachTurned's stones on a board of one word, without a step at a time: along each ray the
    // first cell that is not an opposing stone must be an own stone, and every cell before it
    // turns. Rays up the bit order meet that cell as their lowest bit, rays down as their highest.
    // Inlined by force: the search calls it for every move it orders or scores, and the compiler
    // left it out.
    [[gnu::always_inline]] std::uint64_t turnedInOneWord(const Geometry& g, int cell) const
    {
        const std::uint64_t mine = own.words[0];
        const std::uint64_t theirs = opponent.words[0];
        if (g.size == 8)
            return eight_by_eight::FlippedFastest(mine, theirs, cell);
        const auto& rays = g.rays[cell];
        std::uint64_t turned = 0;
        for (int d = 0; d < Geometry::UpDirections; ++d) {
            const std::uint64_t ray = rays[d];
            const std::uint64_t blockers = ray & ~theirs;
            const std::uint64_t closer = blockers & (0 - blockers);
            turned |= ray & (closer - 1) & (0 - static_cast<std::uint64_t>((closer & mine) != 0));
        }
        for (int d = Geometry::UpDirections; d < 2 * Geometry::UpDirections; ++d) {
            const std::uint64_t ray = rays[d];
            const std::uint64_t closer = std::bit_floor(ray & ~theirs);
            turned |= ray & ~((closer << 1) - 1) & (0 - static_cast<std::uint64_t>((closer & mine) != 0));
        }
        return turned;
    }

    [[gnu::always_inline]] static int worth(const Geometry& g, const Cells& stones)
    {
        return StoneWorth * stones.count() + EdgeWorth * (stones & g.edge).count() +
               SecondLineWorth * (stones & g.secondLine).count();
    }

    static int wholeBoardBonus(const Geometry& g, const Cells& stones)
    {
        return stones == g.inPlay ? WholeBoardBonus : 0;
    }
};

// A well-mixed 64-bit hash of a position.
template <int Words>
std::uint64_t PositionHash(const BitPosition<Words>& p)
{
    std::uint64_t h = 0x9E3779B97F4A7C15U;
    for (int i = 0; i < Words; ++i) {
        h = (h ^ p.own.words[i]) * 0xBF58476D1CE4E5B9U;
        h = (h ^ (h >> 29) ^ p.opponent.words[i]) * 0x94D049BB133111EBU;
        h ^= h >> 32;
    }
    return h;
}

REVERSI_LEVEL_END

// Whether the bit positions reproduce the board's rules and evaluation exactly for a search or a
// count by `colour`: a colour of Black or White, a size of 4..20 with the CellCount ResetBoard gives
// it, and the eight step vectors of InitDirections in any order. Other letters in play are held as
// the geometry's foreign letters.
bool BitSearchApplies(const BoardModel& model, char colour);

// BitSearchApplies, with nothing but stones and empty cells in play: what the exact solver needs,
// whose game ends once neither side can move (a foreign letter would never let it).
bool BitRulesApply(const BoardModel& model, char colour);

}  // namespace reversi
