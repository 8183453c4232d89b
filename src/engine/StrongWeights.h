#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace reversi::strong {

// The weights file could not be read: damaged, cut short, or made for other features.
class WeightsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fitted statistics of a selective search: a search of `deep` plies is expected to score
// about slope * (shallow search's score) + intercept, with this spread (standard deviation), in
// evaluation units. One line per stage and pair of depths.
struct CutStatistics {
    float slope = 1;
    float intercept = 0;
    float spread = 0;
};

struct CutDepths {
    int shallow = 0;
    int deep = 0;
    friend auto operator<=>(const CutDepths&, const CutDepths&) = default;
};

// What training learned for one layout: its weights, stage after stage, and the statistics of
// the selective search, by pair of depths.
struct LearnedSet {
    std::vector<std::int16_t> weights;  // StageCount * the layout's weightsPerStage
    std::map<CutDepths, std::vector<CutStatistics>> cuts;  // StageCount lines each
};

// Everything the strong evaluation learned, by board size; size 0 holds the size-independent
// layout's set. The file form is a short header, a zlib-compressed body and the body's CRC-32,
// checked when it is read.
class Weights {
public:
    static constexpr int SizeIndependent = 0;

    // Reads the file form. Throws WeightsError when the bytes are damaged or their tables do not
    // fit this program's feature layouts.
    static Weights FromBytes(std::span<const unsigned char> bytes);
    static Weights FromFile(const std::string& path);
    std::vector<unsigned char> ToBytes() const;

    // The set learned for `size` (or SizeIndependent), none when training has not reached it.
    const LearnedSet* find(int size) const;
    void put(int size, LearnedSet set);
    const std::map<int, LearnedSet>& sets() const { return sets_; }

private:
    std::map<int, LearnedSet> sets_;
};

// The weights compiled into the program, read and checked on first use. Throws WeightsError when
// the compiled-in file is damaged.
const Weights& BuiltInWeights();

}  // namespace reversi::strong
