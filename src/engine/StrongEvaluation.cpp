#include "engine/StrongEvaluation.h"

namespace reversi::strong {

namespace {

FeatureLayout LayoutFor(const Weights& weights, int size)
{
    if (size <= FeatureLayout::LargestSizeOfItsOwn && weights.find(size))
        return FeatureLayout::ForSize(size);
    if (!weights.find(Weights::SizeIndependent))
        throw WeightsError("the strong evaluation has no weights for this board size");
    return FeatureLayout::SizeIndependent(size);
}

}  // namespace

Evaluator::Evaluator(const Weights& weights, int size)
    : layout_(LayoutFor(weights, size)),
      set_(weights.find(layout_.sizeIndependent() ? Weights::SizeIndependent : size)),
      cells_(size * size)
{
}

}  // namespace reversi::strong
