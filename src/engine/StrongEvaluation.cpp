/*
 * Chooses the weights that score a board size, and rewrites size-independent weights into a size's
 * own table layout. The layout is settled first and the weight set looked up from it, so feature
 * offsets and weights always match. The rewriting pairs tables by name, so their offsets may
 * differ.
 */
#include "engine/StrongEvaluation.h"

#include <algorithm>
#include <stdexcept>

namespace reversi::strong {

namespace {

FeatureLayout LayoutFor(const Weights& weights, int size)
{
    // A size above LargestSizeOfItsOwn takes the size-independent set even when the weights hold
    // one for it.
    if (size <= FeatureLayout::LargestSizeOfItsOwn && weights.find(size))
        return FeatureLayout::ForSize(size);
    if (!weights.find(Weights::SizeIndependent))
        throw WeightsError("the strong evaluation has no weights for this board size");
    return FeatureLayout::SizeIndependent(size);
}

}  // namespace

// Initialising set_ reads layout_, so layout_ must stay declared before it.
Evaluator::Evaluator(const Weights& weights, int size)
    : layout_(LayoutFor(weights, size)),
      set_(weights.find(layout_.sizeIndependent() ? Weights::SizeIndependent : size)),
      cells_(size * size)
{
}

std::vector<float> SizeIndependentInLayoutOf(const LearnedSet& sizeIndependent, int size)
{
    const FeatureLayout from = FeatureLayout::SizeIndependent(size);
    const FeatureLayout to = FeatureLayout::ForSize(size);
    const auto fromStage = static_cast<std::size_t>(from.weightsPerStage());
    const auto toStage = static_cast<std::size_t>(to.weightsPerStage());
    if (sizeIndependent.weights.size() != StageCount * fromStage)
        throw std::invalid_argument("not a size-independent set");
    // The size-independent set scores in discs per 64 cells.
    const double scale = size * size / 64.0 / UnitsPerDisc;
    // Tables found only in the target layout keep zero weights and add nothing to a score.
    std::vector<float> weights(StageCount * toStage, 0.0F);
    for (const FeatureTable& table : from.tables()) {
        const auto same = std::find_if(to.tables().begin(), to.tables().end(),
                                       [&](const FeatureTable& t) { return t.name == table.name; });
        if (same == to.tables().end() || same->entries != table.entries)
            throw std::invalid_argument("the layout of this size lacks the size-independent table " + table.name);
        // On a 6 x 6 board, a stored weight of UnitsPerDisc becomes 36 / 64 = 0.5625 discs.
        for (std::size_t stage = 0; stage < StageCount; ++stage)
            for (int e = 0; e < table.entries; ++e)
                weights[stage * toStage + static_cast<std::size_t>(same->offset + e)] = static_cast<float>(
                    sizeIndependent.weights[stage * fromStage + static_cast<std::size_t>(table.offset + e)] * scale);
    }
    return weights;
}

}  // namespace reversi::strong
