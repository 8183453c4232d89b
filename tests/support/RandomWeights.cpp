/*
 * Fills weight sets with seeded random numbers, one set for each board size with its own layout
 * and one for the shared layout, and stores them in one Weights object under the size or the
 * SizeIndependent key.
 */
#include "support/RandomWeights.h"

#include "board/Board.h"

#include <cstddef>
#include <cstdint>
#include <random>

namespace reversi::testing {

strong::LearnedSet RandomLearnedSet(const strong::FeatureLayout& layout, unsigned seed, int spread)
{
    std::mt19937 random(seed);
    strong::LearnedSet set;
    set.weights.resize(std::size_t{strong::StageCount} * static_cast<std::size_t>(layout.weightsPerStage()));
    // The generator's raw output, not a library distribution, so that every library draws alike.
    const auto values = static_cast<std::uint32_t>(2 * spread + 1);
    for (std::int16_t& w : set.weights)
        w = static_cast<std::int16_t>(static_cast<int>(random() % values) - spread);
    return set;
}

strong::Weights RandomWeightsForEverySize(int spread, unsigned sizeIndependentSeed, const CutLines& cuts)
{
    strong::Weights weights;
    const auto withCuts = [&](strong::LearnedSet set) {
        set.cuts = cuts;
        return set;
    };
    for (int size = MinBoardSize; size <= strong::FeatureLayout::LargestSizeOfItsOwn; ++size) {
        const auto seed = static_cast<unsigned>(size);
        weights.put(size, withCuts(RandomLearnedSet(strong::FeatureLayout::ForSize(size), seed, spread)));
    }
    const strong::FeatureLayout shared = strong::FeatureLayout::SizeIndependent(MinBoardSize);
    weights.put(strong::Weights::SizeIndependent, withCuts(RandomLearnedSet(shared, sizeIndependentSeed, spread)));
    return weights;
}

}  // namespace reversi::testing
