/*
 * Turns the strong evaluation's learned weights into bytes and back. On reading, the header is
 * checked first, then the body is decompressed, matched against its checksum and parsed set by
 * set, and each set's dimensions must agree with the feature layout built for its board size.
 * Writing goes through the same fields in the same order, so a change to one side needs the same
 * change to the other. Bad input ends in a WeightsError, never in a partly filled result.
 */
#include "engine/StrongWeights.h"

#include "engine/StrongFeatures.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace reversi::strong {

namespace {

constexpr char Magic[4] = {'R', 'V', 'S', 'W'};
constexpr std::uint32_t FormatVersion = 1;
constexpr std::size_t HeaderBytes = 20;  // magic, version, body length, CRC-32, compressed length
// No set of this program comes near it; a larger length is damage, not a file to allocate for.
constexpr std::uint32_t LargestBody = 256U << 20;

// Appends numbers lowest byte first by shifting, so the bytes come out the same whatever the byte
// order of the machine.
class ByteWriter {
public:
    void u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    void i16(std::int16_t v)
    {
        // Going through the unsigned type keeps the bit pattern: -2 becomes 0xFFFE and is written
        // as FE FF.
        const auto u = static_cast<std::uint16_t>(v);
        bytes.push_back(static_cast<unsigned char>(u));
        bytes.push_back(static_cast<unsigned char>(u >> 8));
    }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }

    std::vector<unsigned char> bytes;
};

// Reads back what ByteWriter wrote, checking the remaining length before each number. It only
// views the bytes, so their owner must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::uint32_t u32()
    {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t{bytes_[at_++]} << (8 * i);
        return v;
    }
    std::int16_t i16()
    {
        need(2);
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return static_cast<std::int16_t>(v);
    }
    float f32() { return std::bit_cast<float>(u32()); }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    void need(std::size_t n) const
    {
        // at_ never passes the end, so this subtraction cannot wrap, whereas at_ + n might for a
        // huge n.
        if (bytes_.size() - at_ < n)
            throw WeightsError("the strong evaluation's weights are cut short");
    }

    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

std::uint32_t Crc32(std::span<const unsigned char> bytes)
{
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// The number of weights one stage must have, taken from the layout itself. The size-independent
// tables have the same entries on every board, so the smallest board serves: 19683 + 6561 + 59049
// for the corner patterns and 259 for the counts, parity and constant make 85552.
int WeightsPerStageFor(int size)
{
    if (size == Weights::SizeIndependent)
        return FeatureLayout::SizeIndependent(MinBoardSize).weightsPerStage();
    if (size < MinBoardSize || size > FeatureLayout::LargestSizeOfItsOwn)
        throw WeightsError("the strong evaluation's weights name a board size without patterns of its own");
    return FeatureLayout::ForSize(size).weightsPerStage();
}

LearnedSet ReadSet(ByteReader& in, int size)
{
    const std::uint32_t stages = in.u32();
    const std::uint32_t perStage = in.u32();
    // Checked before the resize below, so the allocation follows from the layout and not from
    // numbers in the input.
    if (stages != StageCount || perStage != static_cast<std::uint32_t>(WeightsPerStageFor(size)))
        throw WeightsError("the strong evaluation's weights were made for other features than this program's");
    LearnedSet set;
    set.weights.resize(std::size_t{stages} * perStage);
    for (std::int16_t& w : set.weights)
        w = in.i16();
    const std::uint32_t pairs = in.u32();
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // Braces evaluate their elements from left to right, so the shallow depth is read before
        // the deep one; the same holds for the three floats below. Function arguments would give
        // no such guarantee.
        const CutDepths depths{static_cast<int>(in.u32()), static_cast<int>(in.u32())};
        std::vector<CutStatistics>& lines = set.cuts[depths];
        lines.resize(StageCount);
        for (CutStatistics& line : lines)
            line = {in.f32(), in.f32(), in.f32()};
    }
    return set;
}

std::vector<unsigned char> Inflated(std::span<const unsigned char> packed, std::uint32_t length)
{
    if (length > LargestBody)
        throw WeightsError("the strong evaluation's weights are damaged (impossible length)");
    std::vector<unsigned char> body(length);
    // Goes in as the room available and comes back as the bytes produced. A stream that unpacks to
    // less than `length` still returns Z_OK, hence the second comparison.
    uLongf produced = length;
    if (uncompress(body.data(), &produced, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        produced != length)
        throw WeightsError("the strong evaluation's weights are damaged (they do not decompress)");
    return body;
}

}  // namespace

Weights Weights::FromBytes(std::span<const unsigned char> bytes)
{
    // The length test comes first because the comparison, the header's subspan and the subtraction
    // of HeaderBytes below all rely on at least 20 bytes.
    if (bytes.size() < HeaderBytes || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        throw WeightsError("this is no weights file of the strong evaluation");
    ByteReader header(bytes.subspan(sizeof Magic, HeaderBytes - sizeof Magic));
    if (header.u32() != FormatVersion)
        throw WeightsError("the strong evaluation's weights are of another format version");
    const std::uint32_t length = header.u32();
    const std::uint32_t crc = header.u32();
    const std::uint32_t packedLength = header.u32();
    if (packedLength != bytes.size() - HeaderBytes)
        throw WeightsError("the strong evaluation's weights are cut short or too long");
    const std::vector<unsigned char> body = Inflated(bytes.subspan(HeaderBytes), length);
    // The checksum covers the decompressed body, so it can only be tested after inflating.
    if (Crc32(body) != crc)
        throw WeightsError("the strong evaluation's weights are damaged (checksum mismatch)");

    ByteReader in(body);
    Weights weights;
    const std::uint32_t count = in.u32();
    for (std::uint32_t i = 0; i < count; ++i) {
        const int size = static_cast<int>(in.u32());
        // A size that occurs twice keeps its last set.
        weights.sets_[size] = ReadSet(in, size);
    }
    if (!in.atEnd())
        throw WeightsError("the strong evaluation's weights hold more than their tables");
    return weights;
}

Weights Weights::FromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw WeightsError("cannot open the weights file " + path);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return FromBytes(bytes);
}

std::vector<unsigned char> Weights::ToBytes() const
{
    ByteWriter body;
    body.u32(static_cast<std::uint32_t>(sets_.size()));
    for (const auto& [size, set] : sets_) {
        body.u32(static_cast<std::uint32_t>(size));
        body.u32(StageCount);
        // Divides without remainder because both ReadSet and put() admit only whole stages.
        body.u32(static_cast<std::uint32_t>(set.weights.size() / StageCount));
        for (const std::int16_t w : set.weights)
            body.i16(w);
        body.u32(static_cast<std::uint32_t>(set.cuts.size()));
        for (const auto& [depths, lines] : set.cuts) {
            body.u32(static_cast<std::uint32_t>(depths.shallow));
            body.u32(static_cast<std::uint32_t>(depths.deep));
            // No line count is written: ReadSet expects exactly StageCount lines for each pair, so
            // each vector in `cuts` must hold that many.
            for (const CutStatistics& line : lines) {
                body.f32(line.slope);
                body.f32(line.intercept);
                body.f32(line.spread);
            }
        }
    }
    // The worst-case size to allocate; compress2 replaces it with the real one, to which the
    // buffer is then trimmed.
    uLongf packedLength = compressBound(static_cast<uLong>(body.bytes.size()));
    std::vector<unsigned char> packed(packedLength);
    if (compress2(packed.data(), &packedLength, body.bytes.data(), static_cast<uLong>(body.bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw WeightsError("the strong evaluation's weights could not be compressed");
    packed.resize(packedLength);

    ByteWriter file;
    file.bytes.assign(std::begin(Magic), std::end(Magic));
    file.u32(FormatVersion);
    file.u32(static_cast<std::uint32_t>(body.bytes.size()));
    file.u32(Crc32(body.bytes));
    file.u32(static_cast<std::uint32_t>(packed.size()));
    file.bytes.insert(file.bytes.end(), packed.begin(), packed.end());
    return file.bytes;
}

// Null when there is no set under exactly this size; falling back to the size-independent set is
// left to the caller. The pointer refers into this object.
const LearnedSet* Weights::find(int size) const
{
    const auto found = sets_.find(size);
    return found == sets_.end() ? nullptr : &found->second;
}

// The count is checked before anything is stored, so a rejected set leaves the earlier one in
// place.
void Weights::put(int size, LearnedSet set)
{
    if (set.weights.size() != std::size_t{StageCount} * static_cast<std::size_t>(WeightsPerStageFor(size)))
        throw WeightsError("weights of the wrong count for their layout");
    sets_[size] = std::move(set);
}

}  // namespace reversi::strong
