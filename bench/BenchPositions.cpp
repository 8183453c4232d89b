/*
 * Builds the positions the benchmarks measure on, by two routes: fixed move lines replayed as a
 * game, and seeded random play under the board rules. The fixed ones are built once and handed out
 * by reference, while the random ones are built anew on each call and returned by value. Names
 * matter as much as boards: one route is looked up by name, and the other carries an "-after-"
 * marker that WithForeignLetters and the speed-up reporter search for.
 */
#include "BenchPositions.h"

#include "board/MoveNotation.h"
#include "board/Rules.h"

#include <cstdint>
#include <random>
#include <stdexcept>

namespace reversi::bench {

namespace {

// Plays `moves`, a move line ("d6 e6 ..."), from the start position of `size`.
BenchPosition Played(std::string name, int size, const std::string& moves)
{
    const Game game = ReadMoveLine(moves, size);
    return {std::move(name), game.board(), Colour(game.sideToMove())};
}

// Numbers a cell x * BoardSize + y, which RandomGame undoes with / and %: on 8 x 8, cell 19 is x
// 2, y 3. The scan order must stay fixed, because the random draw is an index into this list.
std::vector<int> LegalCells(const BoardModel& model, char colour)
{
    std::vector<int> cells;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                cells.push_back(x * model.BoardSize + y);
    return cells;
}

// `moves` random legal moves from the start of `size`; the generator's raw output picks them, so
// that the positions do not depend on the standard library's distributions.
BenchPosition RandomGame(std::string name, int size, int moves, std::uint32_t seed)
{
    BenchPosition position{std::move(name), ReadMoveLine("", size).board(), Black};
    std::mt19937 random(seed);
    for (int move = 0; move < moves; ++move) {
        std::vector<int> cells = LegalCells(position.model, position.colour);
        // A pass only flips the colour and does not use up one of `moves`. If neither side can
        // place, the game is over and the position has fewer stones than asked for.
        if (cells.empty()) {
            position.colour = Opponent(position.colour);
            cells = LegalCells(position.model, position.colour);
            if (cells.empty())
                break;
        }
        const int cell = cells[random() % cells.size()];
        PlaceStone(position.model, position.colour, cell / size, cell % size);
        position.colour = Opponent(position.colour);
    }
    return position;
}

}  // namespace

std::vector<BenchPosition> RandomMiddleGames(int size, int moves, int count)
{
    std::vector<BenchPosition> games;
    const std::string stem = std::to_string(size) + "x" + std::to_string(size) + "-after-" + std::to_string(moves) + "-";
    // The seed depends on size and n only (8003 for game 3 on 8 x 8), so raising `count` keeps the
    // earlier games as they were.
    for (int n = 0; n < count; ++n)
        games.push_back(RandomGame(stem + std::to_string(n), size, moves, static_cast<std::uint32_t>(size * 1000 + n)));
    return games;
}

namespace {

// Only Black and White count as stones, so a letter already put down does not make its own
// neighbours eligible. The inPlay test comes first to keep the lookup on the board.
bool BesideAStone(const BoardModel& model, int x, int y)
{
    for (const Step step : model.Directions)
        if (model.inPlay(x + step.dx, y + step.dy) && (model.board.at(x + step.dx, y + step.dy) == Black ||
                                                       model.board.at(x + step.dx, y + step.dy) == White))
            return true;
    return false;
}

void PutLetters(BoardModel& model, int letters)
{
    for (int x = 0; x < model.BoardSize && letters > 0; ++x)
        for (int y = 0; y < model.BoardSize && letters > 0; ++y)
            if (model.board.at(x, y) == Empty && BesideAStone(model, x, y)) {
                model.board.at(x, y) = 'Q';
                --letters;
            }
}

}  // namespace

std::vector<BenchPosition> WithForeignLetters(std::vector<BenchPosition> games)
{
    for (BenchPosition& game : games) {
        // The tag goes in front of "-after-", leaving the marker whole for later grouping. A name
        // without the marker would make insert throw std::out_of_range.
        PutLetters(game.model, 2);
        game.name.insert(game.name.find("-after-"), "-lettered");
    }
    return games;
}

const std::vector<BenchPosition>& BenchPositions()
{
    // Built on the first call and kept until the program ends, so references from
    // NamedBenchPosition stay valid inside registered benchmarks.
    static const std::vector<BenchPosition> positions{
        Played("8x8-start", 8, ""),
        Played("8x8-midgame", 8, "d6 e6 f7 c5 b6 c3 d3 e3 f6 a7 b5 g7 d2 c2 f3 b4 f2 g3 b1 e7"),
        Played("20x20-midgame", 20,
               "j12 k12 l13 i11 h12 i9 j9 k9 l12 g13 h11 m13 l10 m10 h8 g7 j8 h10 g9 k7 "
               "n13 k13 g11 i10 f14 l14 j7 k8 n10 n14 f6 m9 n8 m11 l9 o9 m12 i7 l11 g10 "
               "k14 n12 l8 h13 n11 f10 n15 l7 f8 j14 k6 o10 n9 i12 i8 i6 m6 e15 e10 o14"),
    };
    return positions;
}

const BenchPosition& NamedBenchPosition(const std::string& name)
{
    for (const BenchPosition& p : BenchPositions())
        if (p.name == name)
            return p;
    throw std::logic_error("no bench position " + name);
}

}  // namespace reversi::bench
