/*
 * Plays random moves on real boards to produce test positions and whole games. StartPosition gives
 * the board, a std::mt19937 made from the seed picks among the listed cells, and PlaceStone or
 * Game::play applies each choice. The order of the lists and the number of draws are part of the
 * result, so changing either gives other positions for the same seed.
 */
#include "support/Positions.h"

#include "board/Rules.h"

#include <random>
#include <vector>

namespace reversi::testing {

namespace {

// Packs each cell as x * BoardSize + y, and callers unpack it with / and %. On size 6, (2, 3)
// becomes 15, and 15 / 6 = 2, 15 % 6 = 3.
std::vector<int> LegalCells(const BoardModel& model, char colour)
{
    std::vector<int> cells;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                cells.push_back(x * model.BoardSize + y);
    return cells;
}

std::vector<int> EmptyCellsOf(const BoardModel& model)
{
    std::vector<int> cells;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (model.board.at(x, y) == Empty)
                cells.push_back(x * model.BoardSize + y);
    return cells;
}

// Plays a random move of `colour` (or of its opponent when it has none, then returned in its
// place); false when neither side can move.
bool PlayRandomMove(BoardModel& model, char& colour, std::mt19937& random)
{
    std::vector<int> cells = LegalCells(model, colour);
    if (cells.empty()) {
        // Changing the caller's colour keeps the turns right: if Black has no move, White plays
        // here and the caller's swap then gives Black the next turn.
        colour = Opponent(colour);
        cells = LegalCells(model, colour);
        if (cells.empty())
            return false;
    }
    // The list is not empty here, so the remainder is never taken by zero.
    const int cell = cells[random() % cells.size()];
    PlaceStone(model, colour, cell / model.BoardSize, cell % model.BoardSize);
    return true;
}

// Plays a random letter of "QXZ" on a random empty cell; false when none is empty.
bool PlayForeignLetter(BoardModel& model, std::mt19937& random)
{
    const std::vector<int> cells = EmptyCellsOf(model);
    if (cells.empty())
        return false;
    const int cell = cells[random() % cells.size()];
    PlaceStone(model, "QXZ"[random() % 3], cell / model.BoardSize, cell % model.BoardSize);
    return true;
}

}  // namespace

BoardModel StartPosition(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

BoardModel RandomGame(int size, std::uint32_t seed, int plies)
{
    BoardModel model = StartPosition(size);
    std::mt19937 random(seed);
    char colour = Black;
    // A ply is a stone put down; a pass inside PlayRandomMove uses none.
    for (int ply = 0; ply < plies && PlayRandomMove(model, colour, random); ++ply)
        colour = Opponent(colour);
    return model;
}

BoardModel RandomGameWithForeignLetters(int size, std::uint32_t seed, int plies)
{
    constexpr unsigned LetterEvery = 6;  // about one ply in this many
    BoardModel model = StartPosition(size);
    std::mt19937 random(seed);
    char colour = Black;
    for (int ply = 0; ply < plies; ++ply) {
        if (random() % LetterEvery == 0) {
            PlayForeignLetter(model, random);
            // A letter uses up the ply but not the turn, so the same side is still to move.
            continue;
        }
        if (!PlayRandomMove(model, colour, random))
            break;
        colour = Opponent(colour);
    }
    const StoneCount stones = CountStones(model);
    const auto empty = static_cast<int>(EmptyCellsOf(model).size());
    // A letter is in none of the three counts, so they add up to the whole board just when there
    // is none: on 4 x 4, 7 + 6 + 3 = 16.
    if (stones.black + stones.white + empty == size * size)  // no letter left in play
        PlayForeignLetter(model, random);
    return model;
}

Game RandomWholeGame(int size, std::uint32_t seed)
{
    Game game = Game::NewGame(size);
    std::mt19937 random(seed);
    // Counts passes in a row; any move sets it back to 0. The side to move comes from the game,
    // which play advances.
    for (int passes = 0; passes < 2;) {
        const char colour = Colour(game.sideToMove());
        const std::vector<int> cells = LegalCells(game.board(), colour);
        if (cells.empty()) {
            game.play(Move::Pass(colour));
            ++passes;
            continue;
        }
        passes = 0;
        const int cell = cells[random() % cells.size()];
        game.play({colour, cell / size, cell % size, std::nullopt});
    }
    return game;
}

}  // namespace reversi::testing
