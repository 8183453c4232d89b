// reversi-train: the engine's side of training the strong evaluation. It plays games by itself,
// labels their positions with exact solves or searches, writes the features of labelled
// positions for the fitting (tools/train/train.py), packs fitted weights into the weights file
// and measures the statistics of the selective search. Every command reads and writes plain
// files, one position a line ("SIZE BOARD COLOUR [LABEL]"), so that the steps can stop and
// resume, and several can run side by side on parts of the data.

#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace reversi {

namespace {

struct PositionLine {
    BoardModel model;
    char colour = Black;
    std::optional<double> label;
};

std::string FormatPosition(const BoardModel& model, char colour)
{
    return std::to_string(model.BoardSize) + ' ' + FormatBoardText(model) + ' ' + colour;
}

PositionLine ParsePosition(const std::string& line)
{
    std::istringstream words(line);
    int size = 0;
    std::string board;
    std::string colour;
    words >> size >> board >> colour;
    if (!words || colour.size() != 1)
        throw std::invalid_argument("not a position line: " + line);
    PositionLine p{ParseBoardText(board, size), colour.front(), std::nullopt};
    if (double label = 0; words >> label)
        p.label = label;
    return p;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::invalid_argument("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Writes to a temporary file beside `path` and renames it when done, so that a step stopped
// half-way leaves no file that looks finished.
class AtomicFile {
public:
    explicit AtomicFile(std::string path) : path_(std::move(path)), temporary_(path_ + ".part"), out_(temporary_) {}
    std::ostream& out() { return out_; }
    void commit()
    {
        out_.close();
        std::filesystem::rename(temporary_, path_);
    }

private:
    std::string path_;
    std::string temporary_;
    std::ofstream out_;
};

// Self-play: random openings, then the computer's moves with a few random ones among them.
struct PlayOptions {
    int size = 8;
    int games = 100;
    unsigned seed = 1;
    int randomPlies = 8;
    double randomShare = 0.04;
    int depth = 3;
    std::string weights;
    std::string out;
};

void PlayGames(const PlayOptions& o)
{
    std::mt19937_64 random(o.seed);
    std::optional<strong::Weights> weights;
    if (!o.weights.empty())
        weights = strong::Weights::FromFile(o.weights);
    SearchObserver host;
    AtomicFile file(o.out);
    for (int game = 0; game < o.games; ++game) {
        BoardModel model;
        model.ResetBoard(o.size);
        model.InitDirections();
        char colour = Black;
        // Openings from one to randomPlies random moves, so that the games spread out.
        const int opening = std::uniform_int_distribution<int>(1, std::max(1, o.randomPlies))(random);
        // The game ends when neither side can move, on a full board or not.
        for (int ply = 0; HasLegalMove(model, colour) || HasLegalMove(model, Opponent(colour)); ++ply) {
            if (!HasLegalMove(model, colour)) {
                colour = Opponent(colour);
                continue;
            }
            file.out() << FormatPosition(model, colour) << '\n';
            std::vector<std::pair<int, int>> legal;
            for (int x = 0; x < o.size; ++x)
                for (int y = 0; y < o.size; ++y)
                    if (CanPlace(model, colour, x, y))
                        legal.emplace_back(x, y);
            std::pair<int, int> move;
            if (ply < opening || std::uniform_real_distribution<double>(0, 1)(random) < o.randomShare) {
                move = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            } else if (weights) {
                const StrongAnswer a = SearchStrongly(model, colour, host, StrongOptions{o.depth, 0, &*weights});
                move = {a.x, a.y};
            } else {
                const SearchResult r = Search(model, host, colour, SearchLimits{o.depth, 0, 1});
                move = r.x >= 0 ? std::pair{r.x, r.y} : legal.front();
            }
            PlaceStone(model, colour, move.first, move.second);
            colour = Opponent(colour);
        }
    }
    file.commit();
}

// Labels: exact final disc differences up to `exactMax` empty cells; above, within the empty
// cells given, the strong search's score at `depth` with the weights given, on a share of the
// positions chosen by a hash of their line (the same share whoever runs it).
struct LabelOptions {
    std::string in;
    std::string out;
    int exactMax = 20;
    int minEmpties = 0;
    int maxEmpties = 400;
    int depth = 6;
    double share = 1;
    std::string weights;
};

bool InShare(const std::string& line, double share)
{
    return static_cast<double>(std::hash<std::string>{}(line) % 1000000) < share * 1000000;
}

void LabelPositions(const LabelOptions& o)
{
    std::optional<strong::Weights> weights;
    if (!o.weights.empty())
        weights = strong::Weights::FromFile(o.weights);
    SearchObserver host;
    AtomicFile file(o.out);
    for (const std::string& line : ReadLines(o.in)) {
        const PositionLine p = ParsePosition(line);
        const int empties = EmptyCells(p.model);
        if (empties < o.minEmpties || empties > o.maxEmpties || !InShare(line, o.share))
            continue;
        double label = 0;
        if (empties <= o.exactMax) {
            label = SolveExactly(p.model, p.colour, host, SolveOptions{false, 1}).score;
        } else {
            if (!weights)
                throw std::invalid_argument("labels above --exact-max need --weights");
            const StrongAnswer a = SearchStrongly(p.model, p.colour, host, StrongOptions{o.depth, 0, &*weights});
            label = static_cast<double>(a.score) / strong::UnitsPerDisc;
        }
        file.out() << FormatPosition(p.model, p.colour) << ' ' << label << '\n';
    }
    file.commit();
}

// Features for the fitting, as raw little-endian records: a header of three int32 (positions,
// features per position, weights per stage), then per position its stage (int32), its label
// (float32; for the size-independent layout in discs per 64 cells) and its features (int32 each).
void WriteFeatures(const std::vector<std::string>& inputs, const std::string& out, bool sizeIndependent)
{
    std::vector<PositionLine> positions;
    for (const std::string& path : inputs)
        for (const std::string& line : ReadLines(path))
            positions.push_back(ParsePosition(line));
    if (positions.empty())
        throw std::invalid_argument("no positions");
    const int size = positions.front().model.BoardSize;
    const auto layoutFor = [&](int s) {
        return sizeIndependent ? strong::FeatureLayout::SizeIndependent(s) : strong::FeatureLayout::ForSize(s);
    };
    std::map<int, strong::FeatureLayout> layouts;
    const strong::FeatureLayout first = layoutFor(size);
    std::ofstream file(out, std::ios::binary);
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    put(static_cast<std::int32_t>(positions.size()));
    put(static_cast<std::int32_t>(first.featuresPerPosition()));
    put(static_cast<std::int32_t>(first.weightsPerStage()));
    for (const PositionLine& p : positions) {
        const int n = p.model.BoardSize;
        if (!sizeIndependent && n != size)
            throw std::invalid_argument("positions of several sizes for one size's layout");
        const strong::FeatureLayout& layout = layouts.try_emplace(n, layoutFor(n)).first->second;
        const double scale = sizeIndependent ? 64.0 / (n * n) : 1.0;
        put(static_cast<std::int32_t>(strong::StageOf(n * n, EmptyCells(p.model))));
        put(static_cast<float>(p.label.value_or(0) * scale));
        WithBitBoardWords(n, [&]<int Words>(std::integral_constant<int, Words>) {
            const BitGeometry<Words> g(n);
            const BitPosition<Words> bits = BitPosition<Words>::FromModel(p.model, p.colour, g);
            layout.forEachFeature(bits, g, [&](int feature) { put(static_cast<std::int32_t>(feature)); });
        });
    }
}

// Reads fitted weights (float32 in discs, StageCount * weights per stage) for each "SIZE=FILE",
// and fitted cut statistics from "SIZE=FILE" text files of lines "SHALLOW DEEP STAGE SLOPE
// INTERCEPT SPREAD" (in evaluation units), into the weights file, keeping the sets of `base`
// (those of the sizes in `keep` alone, when it names any).
void PackWeights(const std::vector<std::string>& sets, const std::vector<std::string>& cuts, const std::string& base,
                 const std::vector<int>& keep, const std::string& out)
{
    strong::Weights weights = base.empty() ? strong::Weights{} : strong::Weights::FromFile(base);
    if (!keep.empty()) {
        strong::Weights kept;
        for (const int size : keep)
            if (const strong::LearnedSet* set = weights.find(size))
                kept.put(size, *set);
        weights = std::move(kept);
    }
    const auto split = [](const std::string& spec) {
        const std::size_t eq = spec.find('=');
        if (eq == std::string::npos)
            throw std::invalid_argument("expected SIZE=FILE: " + spec);
        return std::pair{std::stoi(spec.substr(0, eq)), spec.substr(eq + 1)};
    };
    for (const std::string& spec : sets) {
        const auto [size, path] = split(spec);
        std::ifstream in(path, std::ios::binary);
        strong::LearnedSet set;
        const strong::LearnedSet* old = weights.find(size);
        if (old)
            set.cuts = old->cuts;
        for (float w = 0; in.read(reinterpret_cast<char*>(&w), sizeof w);) {
            const long units = std::lround(w * strong::UnitsPerDisc);
            set.weights.push_back(static_cast<std::int16_t>(std::clamp(units, -32767L, 32767L)));
        }
        weights.put(size, std::move(set));
    }
    for (const std::string& spec : cuts) {
        const auto [size, path] = split(spec);
        const strong::LearnedSet* old = weights.find(size);
        if (!old)
            throw std::invalid_argument("cut statistics for a size without weights");
        strong::LearnedSet set = *old;
        set.cuts.clear();
        for (const std::string& line : ReadLines(path)) {
            std::istringstream words(line);
            int shallow = 0, deep = 0, stage = 0;
            strong::CutStatistics c;
            words >> shallow >> deep >> stage >> c.slope >> c.intercept >> c.spread;
            auto& lines = set.cuts[{shallow, deep}];
            lines.resize(strong::StageCount);
            lines.at(static_cast<std::size_t>(stage)) = c;
        }
        weights.put(size, std::move(set));
    }
    AtomicFile file(out);
    const std::vector<unsigned char> bytes = weights.ToBytes();
    file.out().write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.commit();
}

// For the selective search's statistics: for each position and each deep depth from 3 to
// `maxDeep`, the scores of the shallow and of the deep search without cut-offs, as lines
// "STAGE SHALLOW DEEP SHALLOW-SCORE DEEP-SCORE" in evaluation units.
void MeasureCutPairs(const std::string& in, const std::string& out, const std::string& weightsPath, int maxDeep)
{
    const strong::Weights weights = strong::Weights::FromFile(weightsPath);
    SearchObserver host;
    AtomicFile file(out);
    for (const std::string& line : ReadLines(in)) {
        const PositionLine p = ParsePosition(line);
        const int cells = p.model.BoardSize * p.model.BoardSize;
        const int stage = strong::StageOf(cells, EmptyCells(p.model));
        std::map<int, int> scores;
        const auto scoreAt = [&](int depth) {
            if (!scores.contains(depth))
                scores[depth] = SearchStrongly(p.model, p.colour, host, StrongOptions{depth, 0, &weights, false}).score;
            return scores[depth];
        };
        for (int deep = 3; deep <= maxDeep && deep < EmptyCells(p.model); ++deep) {
            const int shallow = CutShallowDepth(deep);
            file.out() << stage << ' ' << shallow << ' ' << deep << ' ' << scoreAt(shallow) << ' ' << scoreAt(deep) << '\n';
        }
    }
    file.commit();
}

// The mean absolute error, in discs, of the strong search at `depth` against the labels of the
// positions (exact results), by number of empty cells.
void MeasureAccuracy(const std::string& in, const std::string& weightsPath, int depth)
{
    const strong::Weights weights = weightsPath.empty() ? strong::BuiltInWeights() : strong::Weights::FromFile(weightsPath);
    SearchObserver host;
    std::map<int, std::pair<double, int>> errors;  // empty cells: sum of errors, positions
    for (const std::string& line : ReadLines(in)) {
        const PositionLine p = ParsePosition(line);
        if (!p.label)
            throw std::invalid_argument("accuracy needs labelled positions");
        const StrongAnswer a = SearchStrongly(p.model, p.colour, host, StrongOptions{depth, 0, &weights});
        auto& [sum, count] = errors[EmptyCells(p.model)];
        sum += std::abs(static_cast<double>(a.score) / strong::UnitsPerDisc - *p.label);
        ++count;
    }
    for (const auto& [empties, error] : errors)
        std::printf("%d empty cells, depth %d: mean absolute error %.2f discs over %d positions\n", empties, depth,
                    error.first / error.second, error.second);
}

// Writes where training a size's own set starts: the size-independent set of the weights file,
// written in that size's layout as float32 weights in discs (the form the fitting reads).
void WriteStart(int size, const std::string& weightsPath, const std::string& out)
{
    const strong::Weights weights = strong::Weights::FromFile(weightsPath);
    const strong::LearnedSet* shared = weights.find(strong::Weights::SizeIndependent);
    if (!shared)
        throw std::invalid_argument("no size-independent set in " + weightsPath);
    const std::vector<float> start = strong::SizeIndependentInLayoutOf(*shared, size);
    AtomicFile file(out);
    file.out().write(reinterpret_cast<const char*>(start.data()),
                     static_cast<std::streamsize>(start.size() * sizeof(float)));
    file.commit();
}

// Prints the tables of a layout, one "NAME ENTRIES OFFSET" a line, for the fitting's reports.
void PrintLayout(int size, bool sizeIndependent)
{
    const strong::FeatureLayout layout =
        sizeIndependent ? strong::FeatureLayout::SizeIndependent(size) : strong::FeatureLayout::ForSize(size);
    for (const strong::FeatureTable& t : layout.tables())
        std::cout << t.name << ' ' << t.entries << ' ' << t.offset << '\n';
}

int Run(int argc, char** argv)
{
    CLI::App app{"Trains the strong evaluation: self-play, labels, features, packing, cut statistics.", "reversi-train"};
    app.require_subcommand(1);

    PlayOptions play;
    CLI::App* playCommand = app.add_subcommand("play", "play games by self-play and write every position");
    playCommand->add_option("--size", play.size)->check(CLI::Range(MinBoardSize, MaxBoardSize));
    playCommand->add_option("--games", play.games);
    playCommand->add_option("--seed", play.seed);
    playCommand->add_option("--random-plies", play.randomPlies, "openings of 1 to this many random moves");
    playCommand->add_option("--random-share", play.randomShare, "share of random moves after the opening");
    playCommand->add_option("--depth", play.depth);
    playCommand->add_option("--weights", play.weights, "play the strong search with these weights (else classic)");
    playCommand->add_option("--out", play.out)->required();

    LabelOptions label;
    CLI::App* labelCommand = app.add_subcommand("label", "label positions with exact solves or searches");
    labelCommand->add_option("--in", label.in)->required();
    labelCommand->add_option("--out", label.out)->required();
    labelCommand->add_option("--exact-max", label.exactMax);
    labelCommand->add_option("--min-empties", label.minEmpties);
    labelCommand->add_option("--max-empties", label.maxEmpties);
    labelCommand->add_option("--depth", label.depth);
    labelCommand->add_option("--share", label.share);
    labelCommand->add_option("--weights", label.weights);

    std::vector<std::string> featureInputs;
    std::string featureOut;
    bool sizeIndependent = false;
    CLI::App* featuresCommand = app.add_subcommand("features", "write the features of labelled positions");
    featuresCommand->add_option("--in", featureInputs)->required();
    featuresCommand->add_option("--out", featureOut)->required();
    featuresCommand->add_flag("--size-independent", sizeIndependent);

    std::vector<std::string> packSets;
    std::vector<std::string> packCuts;
    std::string packBase;
    std::string packOut;
    CLI::App* packCommand = app.add_subcommand("pack", "pack fitted weights into a weights file");
    packCommand->add_option("--set", packSets, "SIZE=FILE of float32 weights in discs (0: size-independent)");
    packCommand->add_option("--cuts", packCuts, "SIZE=FILE of fitted cut statistics");
    packCommand->add_option("--base", packBase, "a weights file whose other sets are kept");
    std::vector<int> packKeep;
    packCommand->add_option("--keep", packKeep, "keep only these sizes' sets of the base (0: size-independent)");
    packCommand->add_option("--out", packOut)->required();

    std::string cutIn;
    std::string cutOut;
    std::string cutWeights;
    int maxDeep = 8;
    CLI::App* cutCommand = app.add_subcommand("cut-pairs", "shallow and deep search scores for the cut statistics");
    cutCommand->add_option("--in", cutIn)->required();
    cutCommand->add_option("--out", cutOut)->required();
    cutCommand->add_option("--weights", cutWeights)->required();
    cutCommand->add_option("--max-deep", maxDeep);

    std::string accuracyIn;
    std::string accuracyWeights;
    int accuracyDepth = 0;
    CLI::App* accuracyCommand = app.add_subcommand("accuracy", "mean absolute error against exact labels");
    accuracyCommand->add_option("--in", accuracyIn)->required();
    accuracyCommand->add_option("--weights", accuracyWeights, "a weights file (else the compiled-in weights)");
    accuracyCommand->add_option("--depth", accuracyDepth);

    int layoutSize = 8;
    CLI::App* layoutCommand = app.add_subcommand("layout", "print the tables of a layout");
    layoutCommand->add_option("--size", layoutSize);
    layoutCommand->add_flag("--size-independent", sizeIndependent);

    int startSize = 10;
    std::string startWeights;
    std::string startOut;
    CLI::App* startCommand =
        app.add_subcommand("start", "write the size-independent set in a size's own layout, where its training starts");
    startCommand->add_option("--size", startSize)
        ->check(CLI::Range(MinBoardSize, strong::FeatureLayout::LargestSizeOfItsOwn));
    startCommand->add_option("--weights", startWeights)->required();
    startCommand->add_option("--out", startOut)->required();

    CLI11_PARSE(app, argc, argv);
    try {
        if (playCommand->parsed())
            PlayGames(play);
        else if (labelCommand->parsed())
            LabelPositions(label);
        else if (featuresCommand->parsed())
            WriteFeatures(featureInputs, featureOut, sizeIndependent);
        else if (packCommand->parsed())
            PackWeights(packSets, packCuts, packBase, packKeep, packOut);
        else if (cutCommand->parsed())
            MeasureCutPairs(cutIn, cutOut, cutWeights, maxDeep);
        else if (accuracyCommand->parsed())
            MeasureAccuracy(accuracyIn, accuracyWeights, accuracyDepth);
        else if (startCommand->parsed())
            WriteStart(startSize, startWeights, startOut);
        else if (layoutCommand->parsed())
            PrintLayout(layoutSize, sizeIndependent);
    } catch (const std::exception& error) {
        std::cerr << "reversi-train: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

}  // namespace reversi

int main(int argc, char** argv) { return reversi::Run(argc, argv); }
