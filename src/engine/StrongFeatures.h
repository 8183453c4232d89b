#pragma once

#include "engine/BitGeometry.h"
#include "engine/BitPosition.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace reversi::strong {

// The strong evaluation is a sum of table look-ups, one table per feature, with one set of
// tables for each stage of the game. A feature layout says which tables a board size has and
// where on the board each table is read: the patterns (groups of cells read as a base-3 number,
// 0 empty, 1 the mover's, 2 the opponent's), the counts of moves and of empty cells beside the
// stones of each side, the parity of the empty cells, and a constant. Every pattern is read at
// all eight images of its cells under the board's rotations and reflections, so a position and
// its symmetric positions score the same by construction.

// The stages of the game: a set of weights for each twelfth of the board filled.
inline constexpr int StageCount = 12;
// The evaluation's units: a disc is this many.
inline constexpr int UnitsPerDisc = 128;
// Counts above this share the last entry of their table.
inline constexpr int CountCap = 63;

// The stage of a position of `cells` cells with `empties` empty ones.
constexpr int StageOf(int cells, int empties)
{
    const int filled = cells - empties;
    const int stage = filled * StageCount / (cells + 1);
    return stage < 0 ? 0 : stage >= StageCount ? StageCount - 1 : stage;
}

// One table of weights: its name (as the training tools print it), its entries, and where its
// first weight lies among one stage's weights.
struct FeatureTable {
    std::string name;
    int entries = 0;
    int offset = 0;
};

class FeatureLayout {
public:
    // The layout learned for one board size: the patterns of the edges, corners, lines and
    // diagonals of that size. Sizes up to 10 (longer lines would need too many entries). Above
    // 8 it holds every table of the size-independent layout.
    static FeatureLayout ForSize(int size);
    // The layout shared by every size from 4 to 20, placed on a board of `size`: patterns of the
    // corners and the cells along the edges near them only, which look alike on every size.
    static FeatureLayout SizeIndependent(int size);

    static constexpr int LargestSizeOfItsOwn = 10;

    int size() const { return size_; }
    bool sizeIndependent() const { return sizeIndependent_; }
    const std::vector<FeatureTable>& tables() const { return tables_; }
    int weightsPerStage() const { return weightsPerStage_; }
    // How many look-ups one position makes: one a pattern image and one a count.
    int featuresPerPosition() const { return static_cast<int>(images_.size()) + CountFeatures; }

    // Calls f(weight) with the index, among one stage's weights, of every feature of `p` (from
    // the side to move's view), featuresPerPosition() calls in a fixed order. Inlined by force,
    // with what it calls, so that the strong search's code of each instruction level
    // (LevelNamespace.h) works it out with that level's instructions.
    template <int Words, typename F>
    [[gnu::always_inline]] void forEachFeature(const BitPosition<Words>& p, const BitGeometry<Words>& g, F&& f) const
    {
        // Each stone adds its digit, times its cell's power of three, to the index of every image
        // that holds the cell: fewer steps than reading every image's cells, most of them empty.
        std::array<int, MaxImages> index{};
        addDigits(p.own, 1, index);
        addDigits(p.opponent, 2, index);
        for (std::size_t i = 0; i < images_.size(); ++i)
            f(images_[i].offset + index[i]);
        const BitBoard<Words> empty = p.empty(g);
        const BitPosition<Words> swapped{p.opponent, p.own};
        f(ownMoves_ + Capped(p.legalMoves(g).count()));
        f(opponentMoves_ + Capped(swapped.legalMoves(g).count()));
        f(ownFrontier_ + Capped((Neighbours(p.own, g) & empty).count()));
        f(opponentFrontier_ + Capped((Neighbours(p.opponent, g) & empty).count()));
        f(parity_ + (empty.count() & 1));
        f(constant_);
    }

    // The most pattern images a layout has (10 x 10 has 116).
    static constexpr int MaxImages = 128;

private:
    static constexpr int CountFeatures = 6;

    // One image of a pattern: its table's first weight.
    struct Image {
        int offset = 0;
    };

    // A cell of an image: which image, and the power of three of the cell's digit there.
    struct ImageCell {
        std::uint16_t image = 0;
        std::uint32_t power = 0;
    };

    template <int Words>
    [[gnu::always_inline]] void addDigits(BitBoard<Words> stones, int digit, std::array<int, MaxImages>& index) const
    {
        while (stones.any()) {
            const int cell = stones.takeFirst();
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                index[imageCells_[k].image] += digit * static_cast<int>(imageCells_[k].power);
        }
    }

    struct Pattern {
        std::string name;
        std::vector<Step> cells;  // (x, y) of each cell, seen from the top-left corner
    };

    FeatureLayout(int size, bool sizeIndependent, const std::vector<Pattern>& patterns);
    static std::vector<Pattern> CornerPatterns();

    int addTable(const std::string& name, int entries);
    void addImages(int table, const Pattern& pattern, std::vector<std::vector<ImageCell>>& byCell);

    static int Capped(int count) { return count < CountCap ? count : CountCap; }

    // The cells next to a stone of `stones`, in any of the eight directions.
    template <int Words>
    [[gnu::always_inline]] static BitBoard<Words> Neighbours(const BitBoard<Words>& stones, const BitGeometry<Words>& g)
    {
        BitBoard<Words> around;
        for (int d = 0; d < BitGeometry<Words>::UpDirections; ++d)
            around |= g.template step<true>(stones, d) | g.template step<false>(stones, d + BitGeometry<Words>::UpDirections);
        return around;
    }

    int size_;
    bool sizeIndependent_;
    std::vector<FeatureTable> tables_;
    std::vector<Image> images_;
    // The images that hold each cell: those of cell c are imageCells_[cellStart_[c] ...
    // cellStart_[c + 1]).
    std::vector<int> cellStart_;
    std::vector<ImageCell> imageCells_;
    int weightsPerStage_ = 0;
    int ownMoves_ = 0;
    int opponentMoves_ = 0;
    int ownFrontier_ = 0;
    int opponentFrontier_ = 0;
    int parity_ = 0;
    int constant_ = 0;
};

}  // namespace reversi::strong
