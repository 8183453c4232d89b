#include "support/Positions.h"

#include "board/Rules.h"

#include <random>
#include <vector>

namespace reversi::testing {

namespace {

std::vector<int> LegalCells(const BoardModel& model, char colour)
{
    std::vector<int> cells;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                cells.push_back(x * model.BoardSize + y);
    return cells;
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
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<int> cells = LegalCells(model, colour);
        if (cells.empty()) {
            colour = Opponent(colour);
            cells = LegalCells(model, colour);
            if (cells.empty())
                break;
        }
        const int cell = cells[random() % cells.size()];
        PlaceStone(model, colour, cell / size, cell % size);
        colour = Opponent(colour);
    }
    return model;
}

Game RandomWholeGame(int size, std::uint32_t seed)
{
    Game game = Game::NewGame(size);
    std::mt19937 random(seed);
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
