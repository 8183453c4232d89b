#pragma once

#include "engine/StrongFeatures.h"
#include "engine/StrongWeights.h"

#include <cstdint>
#include <vector>

namespace reversi::strong {

// The strong evaluation of positions of one board size: the expected final disc difference from
// the side to move's view, in UnitsPerDisc units, as the sum of the weights of the position's
// features at its stage. A size without weights of its own takes the size-independent set, which
// is learned in discs per 64 cells and scaled to the board.
class Evaluator {
public:
    // Throws WeightsError when `weights` hold neither a set for `size` nor the size-independent one.
    Evaluator(const Weights& weights, int size);

    const FeatureLayout& layout() const { return layout_; }
    const LearnedSet& learned() const { return *set_; }
    // Whether the weights are the size-independent set.
    bool sizeIndependent() const { return layout_.sizeIndependent(); }

    // Inlined by force, as forEachFeature is.
    template <int Words>
    [[gnu::always_inline]] int evaluate(const BitPosition<Words>& p, const BitGeometry<Words>& g) const
    {
        const std::int16_t* stage = stageWeights(p.empty(g).count());
        int sum = 0;
        layout_.forEachFeature(p, g, [&](int feature) { sum += stage[feature]; });
        return sizeIndependent() ? sum * cells_ / 64 : sum;
    }

private:
    const std::int16_t* stageWeights(int empties) const
    {
        return set_->weights.data() + static_cast<std::ptrdiff_t>(StageOf(cells_, empties)) * layout_.weightsPerStage();
    }

    FeatureLayout layout_;
    const LearnedSet* set_;
    int cells_;
};

// The size-independent set written in the layout of `size`'s own set, in discs (StageCount times
// that layout's weights per stage): weights that score every position of that size as the
// size-independent set does there. Training a size of its own starts from them. Throws
// std::invalid_argument when that layout lacks a table of the size-independent one.
std::vector<float> SizeIndependentInLayoutOf(const LearnedSet& sizeIndependent, int size);

}  // namespace reversi::strong
