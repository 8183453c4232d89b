#include "engine/StrongFeatures.h"

#include <algorithm>
#include <stdexcept>

namespace reversi::strong {

namespace {

int PowerOfThree(int n)
{
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 3;
    return p;
}

// The cells of a block `width` cells along the top edge and `depth` rows down from the corner.
std::vector<Step> Block(int width, int depth)
{
    std::vector<Step> cells;
    for (int y = 0; y < depth; ++y)
        for (int x = 0; x < width; ++x)
            cells.push_back({x, y});
    return cells;
}

std::vector<Step> Row(int size, int y)
{
    std::vector<Step> cells;
    for (int x = 0; x < size; ++x)
        cells.push_back({x, y});
    return cells;
}

// The diagonal of `length` cells that ends in the bottom-right corner's column.
std::vector<Step> Diagonal(int size, int length)
{
    std::vector<Step> cells;
    for (int i = 0; i < length; ++i)
        cells.push_back({i, size - length + i});
    return cells;
}

// The cells of the corner's triangle, x + y < 4: the corner, the three cells along each edge and
// the three inner cells between them.
std::vector<Step> CornerTriangle()
{
    std::vector<Step> cells;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x + y < 4; ++x)
            cells.push_back({x, y});
    return cells;
}

}  // namespace

// The patterns of the corners and the cells along the edges near them, which look alike on every
// size.
std::vector<FeatureLayout::Pattern> FeatureLayout::CornerPatterns()
{
    return {{"corner3x3", Block(3, 3)}, {"corner4x2", Block(4, 2)}, {"corner-triangle", CornerTriangle()}};
}

namespace {

// The image of (x, y) under symmetry s (0..7) of an N x N board: s & 1 mirrors x, s & 2 mirrors
// y, s & 4 swaps the axes.
Step Mapped(Step c, int s, int size)
{
    int x = (s & 1) ? size - 1 - c.dx : c.dx;
    int y = (s & 2) ? size - 1 - c.dy : c.dy;
    if (s & 4)
        std::swap(x, y);
    return {x, y};
}

}  // namespace

FeatureLayout FeatureLayout::ForSize(int size)
{
    if (size < MinBoardSize || size > LargestSizeOfItsOwn)
        throw std::invalid_argument("no feature layout of its own for this board size");
    std::vector<Pattern> patterns;
    std::vector<Step> edge = Row(size, 0);
    if (size <= 8) {
        // An edge with the two cells diagonally inside its corners tells whether a corner is open
        // to the opponent.
        edge.push_back({1, 1});
        edge.push_back({size - 2, 1});
        patterns.push_back({"edge+X", edge});
        patterns.push_back({"corner3x3", Block(3, 3)});
        patterns.push_back(size >= 5 ? Pattern{"corner5x2", Block(5, 2)} : Pattern{"corner4x2", Block(4, 2)});
    } else {
        // On long edges the edge alone keeps the table small enough to learn. The corners take the
        // size-independent layout's patterns: the few games that large boards afford train their
        // own set starting from the size-independent one (SizeIndependentInLayoutOf).
        patterns.push_back({"edge", edge});
        for (Pattern& corner : CornerPatterns())
            patterns.push_back(std::move(corner));
    }
    for (int y = 1; y < size / 2; ++y)
        patterns.push_back({"line" + std::to_string(y), Row(size, y)});
    for (int length = size; length >= 4; --length)
        patterns.push_back({"diagonal" + std::to_string(length), Diagonal(size, length)});
    return FeatureLayout(size, false, patterns);
}

FeatureLayout FeatureLayout::SizeIndependent(int size)
{
    if (size < MinBoardSize || size > MaxBoardSize)
        throw std::invalid_argument("board size out of range");
    return FeatureLayout(size, true, CornerPatterns());
}

FeatureLayout::FeatureLayout(int size, bool sizeIndependent, const std::vector<Pattern>& patterns)
    : size_(size), sizeIndependent_(sizeIndependent)
{
    std::vector<std::vector<ImageCell>> byCell(static_cast<std::size_t>(size * size));
    for (const Pattern& pattern : patterns)
        addImages(addTable(pattern.name, PowerOfThree(static_cast<int>(pattern.cells.size()))), pattern, byCell);
    if (images_.size() > static_cast<std::size_t>(MaxImages))
        throw std::logic_error("more pattern images than the evaluation holds");
    for (const std::vector<ImageCell>& cell : byCell) {
        cellStart_.push_back(static_cast<int>(imageCells_.size()));
        imageCells_.insert(imageCells_.end(), cell.begin(), cell.end());
    }
    cellStart_.push_back(static_cast<int>(imageCells_.size()));
    const int counts = CountCap + 1;
    ownMoves_ = tables_[addTable("moves", counts)].offset;
    opponentMoves_ = tables_[addTable("opponent-moves", counts)].offset;
    ownFrontier_ = tables_[addTable("empty-beside-own", counts)].offset;
    opponentFrontier_ = tables_[addTable("empty-beside-opponent", counts)].offset;
    parity_ = tables_[addTable("parity", 2)].offset;
    constant_ = tables_[addTable("constant", 1)].offset;
}

int FeatureLayout::addTable(const std::string& name, int entries)
{
    tables_.push_back({name, entries, weightsPerStage_});
    weightsPerStage_ += entries;
    return static_cast<int>(tables_.size()) - 1;
}

// Adds the pattern's eight images, each once: an image whose cells come in the same order as an
// earlier one's reads the same index and would only count that look-up twice for every position
// alike. The k-th cell of an image reads as digit times 3^k.
void FeatureLayout::addImages(int table, const Pattern& pattern, std::vector<std::vector<ImageCell>>& byCell)
{
    std::vector<std::vector<int>> seen;
    for (int s = 0; s < 8; ++s) {
        std::vector<int> cells;
        for (const Step c : pattern.cells) {
            const Step m = Mapped(c, s, size_);
            cells.push_back(m.dx * size_ + m.dy);
        }
        if (std::find(seen.begin(), seen.end(), cells) != seen.end())
            continue;
        const auto image = static_cast<std::uint16_t>(images_.size());
        images_.push_back({tables_[table].offset});
        std::uint32_t power = 1;
        for (const int cell : cells) {
            byCell[static_cast<std::size_t>(cell)].push_back({image, power});
            power *= 3;
        }
        seen.push_back(std::move(cells));
    }
}

}  // namespace reversi::strong
