// reversi_match: two settings of the computer play each other from a fixed set of openings, each
// opening once with either colour, and the harness reports the first setting's points (a win 1,
// a draw one half) and the mean disc difference. Each engine searches on one thread; --jobs
// games run at once.
//
//   reversi_match --first strong:0.1 --second classic:1 --games 100 --jobs 4
//
// A setting is STRENGTH:SECONDS (thinking by time) or STRENGTH@DEPTH, where STRENGTH is classic or
// strong; ",endgame=N" after it lets the exact solver play from N empty cells on, and
// ",weights=FILE" has the strong search play with the weights of that file (a trained set
// against the built-in one: `--first strong@4,weights=tools/train/work/weights.bin --second
// strong@4`; the solver keeps the built-in weights for its ordering). On 8 x 8 the
// games start from the standard Othello position (d5 and e4 black, Black first), elsewhere from
// the program's own.

#include "board/Rules.h"
#include "board/Game.h"
#include "engine/ComputerChoice.h"
#include "engine/StrongWeights.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace reversi {
namespace {

struct Setting {
    std::string name;
    ComputerSettings computer;
    std::shared_ptr<const strong::Weights> weights;  // what computer.weights points to, if anything
};

Setting ReadSetting(const std::string& text)
{
    Setting s;
    s.name = text;
    std::stringstream parts(text);
    std::string strengthAndLimit;
    std::getline(parts, strengthAndLimit, ',');
    for (std::string option; std::getline(parts, option, ',');) {
        if (option.starts_with("endgame=")) {
            s.computer.exactEmpties = std::stoi(option.substr(8));
        } else if (option.starts_with("weights=")) {
            s.weights = std::make_shared<const strong::Weights>(strong::Weights::FromFile(option.substr(8)));
            s.computer.weights = s.weights.get();
        } else {
            throw std::invalid_argument("an option of a setting is endgame=N or weights=FILE: " + text);
        }
    }
    const std::size_t split = strengthAndLimit.find_first_of(":@");
    if (split == std::string::npos)
        throw std::invalid_argument("a setting is STRENGTH:SECONDS or STRENGTH@DEPTH: " + text);
    const std::string strength = strengthAndLimit.substr(0, split);
    if (strength != "classic" && strength != "strong")
        throw std::invalid_argument("the strength is classic or strong: " + text);
    s.computer.strength = strength == "strong" ? Strength::Strong : Strength::Classic;
    if (strengthAndLimit[split] == ':')
        s.computer.secondsPerMove = std::stod(strengthAndLimit.substr(split + 1));
    else
        s.computer.depth = std::stoi(strengthAndLimit.substr(split + 1));
    s.computer.threads = 1;
    return s;
}

BoardModel StartOf(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    if (size == 8)
        for (const auto& [x, y] : {std::pair{3, 3}, {3, 4}, {4, 3}, {4, 4}})
            model.board.at(x, y) = model.board.at(x, y) == Black ? White : Black;
    return model;
}

struct Opening {
    std::vector<std::pair<int, int>> moves;
    std::string name;
};

// `count` different openings of `plies` random legal moves, the same for every run with the seed.
std::vector<Opening> Openings(int size, int count, int plies, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<Opening> openings;
    std::set<std::string> seen;
    for (int tries = 0; static_cast<int>(openings.size()) < count && tries < 100 * count; ++tries) {
        BoardModel model = StartOf(size);
        char colour = Black;
        Opening o;
        for (int ply = 0; ply < plies && HasLegalMove(model, colour); ++ply) {
            std::vector<std::pair<int, int>> legal;
            for (int x = 0; x < size; ++x)
                for (int y = 0; y < size; ++y)
                    if (CanPlace(model, colour, x, y))
                        legal.emplace_back(x, y);
            const auto move = legal[random() % legal.size()];
            PlaceStone(model, colour, move.first, move.second);
            o.moves.push_back(move);
            o.name += static_cast<char>('a' + move.first) + std::to_string(move.second + 1);
            colour = Opponent(colour);
        }
        if (seen.insert(o.name).second)
            openings.push_back(std::move(o));
    }
    return openings;
}

// Plays the game out from the opening; answers Black's discs less White's, empty cells to the winner.
int PlayGame(int size, const Opening& opening, const Setting& black, const Setting& white)
{
    Game game(StartOf(size), Side::Black);
    for (const auto& [x, y] : opening.moves)
        game.play(Move{Colour(game.sideToMove()), x, y, std::nullopt, PlayerKind::Computer});
    SearchObserver quiet;
    int passes = 0;
    while (passes < 2) {
        const char colour = Colour(game.sideToMove());
        if (!HasLegalMove(game.board(), colour)) {
            game.play(Move::Pass(colour, PlayerKind::Computer));
            ++passes;
            continue;
        }
        passes = 0;
        const ComputerSettings& settings = (colour == Black ? black : white).computer;
        const ComputerChoice choice = ChooseComputerMove(game.board(), quiet, colour, settings);
        game.play(Move{colour, choice.x, choice.y, choice.score, PlayerKind::Computer});
    }
    const StoneCount count = CountStones(game.board());
    const int lead = count.black - count.white;
    const int empties = size * size - count.black - count.white;
    return lead > 0 ? lead + empties : lead < 0 ? lead - empties : 0;
}

int Run(int argc, char** argv)
{
    CLI::App app{"Plays two settings of the computer against each other from fixed openings, both colours."};
    std::string first = "strong:0.1";
    std::string second = "classic:1";
    int size = 8;
    int games = 100;
    int plies = 4;
    int jobs = 1;
    unsigned seed = 1;
    app.add_option("--first", first, "the setting measured: STRENGTH:SECONDS or STRENGTH@DEPTH");
    app.add_option("--second", second, "its opponent");
    app.add_option("--size", size)->check(CLI::Range(MinBoardSize, MaxBoardSize));
    app.add_option("--games", games, "games, two from each opening");
    app.add_option("--plies", plies, "random moves of each opening");
    app.add_option("--jobs", jobs, "games at once");
    app.add_option("--seed", seed, "chooses the openings");
    CLI11_PARSE(app, argc, argv);

    try {
        const Setting a = ReadSetting(first);
        const Setting b = ReadSetting(second);
        const std::vector<Opening> openings = Openings(size, (games + 1) / 2, plies, seed);
        std::atomic<int> next = 0;
        std::mutex mutex;
        double points = 0;
        long discs = 0;
        int played = 0;
        const auto worker = [&] {
            for (int i = next++; i < games; i = next++) {
                const Opening& opening = openings[static_cast<std::size_t>(i / 2) % openings.size()];
                const bool firstIsBlack = i % 2 == 0;
                const int blackLead = PlayGame(size, opening, firstIsBlack ? a : b, firstIsBlack ? b : a);
                const int lead = firstIsBlack ? blackLead : -blackLead;
                const std::lock_guard lock(mutex);
                points += lead > 0 ? 1 : lead == 0 ? 0.5 : 0;
                discs += lead;
                ++played;
                std::printf("game %3d %-10s %s as %s: %+d\n", i + 1, opening.name.c_str(), a.name.c_str(),
                            firstIsBlack ? "Black" : "White", lead);
                std::fflush(stdout);
            }
        };
        std::vector<std::jthread> threads;
        for (int j = 0; j < std::max(jobs, 1); ++j)
            threads.emplace_back(worker);
        threads.clear();
        std::printf("%s against %s, %d games on %d x %d: %.1f points (%.1f %%), mean disc difference %+.2f\n",
                    a.name.c_str(), b.name.c_str(), played, size, size, points, 100 * points / std::max(played, 1),
                    static_cast<double>(discs) / std::max(played, 1));
    } catch (const std::exception& error) {
        std::cerr << "reversi_match: " << error.what() << '\n';
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) { return reversi::Run(argc, argv); }
