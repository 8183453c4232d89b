#pragma once

#include "engine/StrongFeatures.h"
#include "engine/StrongWeights.h"

#include <map>
#include <vector>

namespace reversi::testing {

// Weights for `layout` drawn at random from -spread to spread, without cut statistics: every
// feature moves the score, so a feature read at the wrong cells shows. The same seed gives the
// same weights everywhere.
strong::LearnedSet RandomLearnedSet(const strong::FeatureLayout& layout, unsigned seed, int spread);

using CutLines = std::map<strong::CutDepths, std::vector<strong::CutStatistics>>;

// A random set (RandomLearnedSet, seeded by the size) for every size that has a layout of its own,
// and one for the size-independent layout seeded by `sizeIndependentSeed`, each with `cuts`.
strong::Weights RandomWeightsForEverySize(int spread, unsigned sizeIndependentSeed, const CutLines& cuts);

}  // namespace reversi::testing
