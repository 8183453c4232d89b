#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongWeights.h"
#include "support/Positions.h"
#include "support/RandomWeights.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The strong evaluation's symmetry, its features and its weights file.
namespace reversi {
namespace {

using strong::Evaluator;
using strong::FeatureLayout;
using strong::LearnedSet;
using strong::Weights;
using strong::WeightsError;
using testing::RandomGame;

// Random weights (the cut line is there for the file form) for every size that has a layout of
// its own and for the size-independent one.
const Weights& RandomWeights()
{
    static const Weights weights = testing::RandomWeightsForEverySize(
        1000, 99, {{{2, 4}, std::vector<strong::CutStatistics>(strong::StageCount, {1.25F, -3.5F, 140.0F})}});
    return weights;
}

// The position under symmetry s of the square: s & 1 mirrors the columns, s & 2 the rows, s & 4
// swaps them.
BoardModel Mapped(const BoardModel& model, int s)
{
    BoardModel mapped = model;
    const int n = model.BoardSize;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            int mx = (s & 1) ? n - 1 - x : x;
            int my = (s & 2) ? n - 1 - y : y;
            if (s & 4)
                std::swap(mx, my);
            mapped.board.at(mx, my) = model.board.at(x, y);
        }
    return mapped;
}

int Score(const Evaluator& evaluator, const BoardModel& model, char colour)
{
    return WithBitBoardWords(model.BoardSize, [&]<int Words>(std::integral_constant<int, Words>) {
        const BitGeometry<Words> g(model.BoardSize);
        return evaluator.evaluate(BitPosition<Words>::FromModel(model, colour, g), g);
    });
}

TEST(StrongEvaluationTest, APositionAndItsRotationsAndReflectionsScoreTheSameOnEverySize)
{
    for (int size = MinBoardSize; size <= MaxBoardSize; ++size) {
        const Evaluator evaluator(RandomWeights(), size);
        EXPECT_EQ(evaluator.sizeIndependent(), size > FeatureLayout::LargestSizeOfItsOwn) << size;
        std::set<int> scores;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            const BoardModel model = RandomGame(size, seed, static_cast<int>(seed) * size * size / 8);
            for (const char colour : {Black, White}) {
                const int score = Score(evaluator, model, colour);
                scores.insert(score);
                for (int s = 1; s < 8; ++s)
                    ASSERT_EQ(Score(evaluator, Mapped(model, s), colour), score)
                        << "size " << size << " seed " << seed << " symmetry " << s;
            }
        }
        // Random weights tell positions apart: a constant would pass the symmetry trivially.
        EXPECT_GT(scores.size(), 6u) << size;
    }
}

TEST(StrongEvaluationTest, EveryFeatureIndexLiesInItsLayoutAndTablesDoNotOverlap)
{
    for (int size = MinBoardSize; size <= MaxBoardSize; ++size) {
        std::vector<FeatureLayout> layouts{FeatureLayout::SizeIndependent(size)};
        if (size <= FeatureLayout::LargestSizeOfItsOwn)
            layouts.push_back(FeatureLayout::ForSize(size));
        for (const FeatureLayout& layout : layouts) {
            int next = 0;
            for (const strong::FeatureTable& table : layout.tables()) {
                EXPECT_EQ(table.offset, next) << table.name;
                next += table.entries;
            }
            EXPECT_EQ(next, layout.weightsPerStage());
            const BoardModel model = RandomGame(size, 7, size * size / 2);
            WithBitBoardWords(size, [&]<int Words>(std::integral_constant<int, Words>) {
                const BitGeometry<Words> g(size);
                int count = 0;
                layout.forEachFeature(BitPosition<Words>::FromModel(model, Black, g), g, [&](int feature) {
                    EXPECT_GE(feature, 0);
                    EXPECT_LT(feature, layout.weightsPerStage());
                    ++count;
                });
                EXPECT_EQ(count, layout.featuresPerPosition()) << size;
            });
        }
    }
}

TEST(StrongEvaluationTest, ThePatternsReadTheMoverAsOneAndTheOpponentAsTwo)
{
    // On 8 x 8 only a1 holds a stone: every image of a pattern that holds a1 reads 1 or 2 times a
    // power of three, so the own and the opponent's corner give different features, and the same
    // features once the colours change places with the side to move.
    BoardModel model;
    model.ResetBoard(8);
    model.InitDirections();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            model.board.at(x, y) = Empty;
    model.board.at(0, 0) = Black;
    const FeatureLayout layout = FeatureLayout::ForSize(8);
    const auto features = [&](const BoardModel& m, char colour) {
        std::multiset<int> found;
        const BitGeometry<1> g(8);
        layout.forEachFeature(BitPosition<1>::FromModel(m, colour, g), g, [&](int f) { found.insert(f); });
        return found;
    };
    BoardModel swapped = model;
    swapped.board.at(0, 0) = White;
    EXPECT_NE(features(model, Black), features(model, White));
    EXPECT_EQ(features(model, Black), features(swapped, White));
    const strong::FeatureTable& corner = layout.tables()[1];
    ASSERT_EQ(corner.name, "corner3x3");
    // a1 is the first cell of two images of the corner block (one for each order of its axes).
    EXPECT_EQ(features(model, Black).count(corner.offset + 1), 2u);
    EXPECT_EQ(features(model, White).count(corner.offset + 2), 2u);
}

TEST(StrongEvaluationTest, TheSizeIndependentSetInALargeSizesOwnLayoutScoresEveryPositionAlike)
{
    // Weights in multiples of 64 units, so that scaling them to the board's cells is exact.
    LearnedSet shared = testing::RandomLearnedSet(FeatureLayout::SizeIndependent(MinBoardSize), 5, 1000);
    for (std::int16_t& w : shared.weights)
        w = static_cast<std::int16_t>(w / 64 * 64);
    Weights sharedOnly;
    sharedOnly.put(Weights::SizeIndependent, shared);
    for (const int size : {9, 10}) {
        LearnedSet own;
        for (const float w : strong::SizeIndependentInLayoutOf(shared, size))
            own.weights.push_back(static_cast<std::int16_t>(std::lround(w * strong::UnitsPerDisc)));
        Weights ownOnly;
        ownOnly.put(size, own);
        const Evaluator byShared(sharedOnly, size);
        const Evaluator byOwn(ownOnly, size);
        ASSERT_FALSE(byOwn.sizeIndependent());
        std::set<int> scores;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            const BoardModel model = RandomGame(size, seed, static_cast<int>(seed) * size * size / 9);
            for (const char colour : {Black, White}) {
                scores.insert(Score(byShared, model, colour));
                EXPECT_EQ(Score(byOwn, model, colour), Score(byShared, model, colour)) << size << ' ' << seed;
            }
        }
        EXPECT_GT(scores.size(), 8u) << size;
    }
    // The small sizes' layouts have corner patterns of their own.
    EXPECT_THROW(strong::SizeIndependentInLayoutOf(shared, 8), std::invalid_argument);
}

// A few of the random sets, enough for the file form and quicker to compress than all.
const Weights& SomeRandomWeights()
{
    static const Weights weights = [] {
        Weights w;
        for (const int size : {4, 8, Weights::SizeIndependent})
            w.put(size, *RandomWeights().find(size));
        return w;
    }();
    return weights;
}

TEST(StrongWeightsTest, TheFileFormKeepsEveryWeightAndCutLine)
{
    const Weights read = Weights::FromBytes(SomeRandomWeights().ToBytes());
    ASSERT_EQ(read.sets().size(), SomeRandomWeights().sets().size());
    for (const auto& [size, set] : SomeRandomWeights().sets()) {
        ASSERT_NE(read.find(size), nullptr) << size;
        EXPECT_EQ(read.find(size)->weights, set.weights) << size;
        const strong::CutStatistics& line = read.find(size)->cuts.at({2, 4}).at(3);
        EXPECT_EQ(line.slope, 1.25F);
        EXPECT_EQ(line.intercept, -3.5F);
        EXPECT_EQ(line.spread, 140.0F);
    }
}

TEST(StrongWeightsTest, ADamagedOrForeignFileIsRefusedWithAClearError)
{
    const std::vector<unsigned char> good = SomeRandomWeights().ToBytes();
    const auto refused = [](std::vector<unsigned char> bytes) {
        return testing::ThrownText<WeightsError>([&] { Weights::FromBytes(bytes); });
    };
    std::vector<unsigned char> flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    EXPECT_NE(refused(flipped).find("damaged"), std::string::npos) << refused(flipped);
    std::vector<unsigned char> cut(good.begin(), good.end() - 100);
    EXPECT_NE(refused(cut).find("cut short"), std::string::npos) << refused(cut);
    std::vector<unsigned char> foreign = good;
    foreign[0] = 'X';
    EXPECT_NE(refused(foreign).find("no weights file"), std::string::npos);
    // A body that decompresses but whose checksum does not match: the checksum field changed.
    std::vector<unsigned char> wrongSum = good;
    wrongSum[12] ^= 1;
    EXPECT_NE(refused(wrongSum).find("checksum"), std::string::npos) << refused(wrongSum);
    EXPECT_NE(refused({}).find("no weights file"), std::string::npos);
}

TEST(StrongWeightsTest, ASetOfTheWrongSizeForItsLayoutIsRefused)
{
    Weights weights;
    LearnedSet set = testing::RandomLearnedSet(FeatureLayout::ForSize(6), 1, 1000);
    EXPECT_THROW(weights.put(8, set), WeightsError);
    EXPECT_THROW(weights.put(12, set), WeightsError);
}

TEST(StrongWeightsTest, TheCompiledInWeightsReadAndServeEverySize)
{
    const Weights& weights = strong::BuiltInWeights();
    ASSERT_NE(weights.find(Weights::SizeIndependent), nullptr);
    for (int size = MinBoardSize; size <= MaxBoardSize; ++size)
        EXPECT_NO_THROW(Evaluator(weights, size)) << size;
}

}  // namespace
}  // namespace reversi
