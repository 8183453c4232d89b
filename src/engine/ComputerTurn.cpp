#include "engine/ComputerTurn.h"

#include "board/Rules.h"
#include "engine/BitPosition.h"
#include "engine/ExactSolver.h"
#include "engine/Search.h"
#include "engine/SearchLimits.h"

namespace reversi {

namespace {

constexpr int FlashCycles = 2;
constexpr int FlashPauseMs = 100;

// The solver plays Black and White under the usual rules alone; a board holding a partner's other
// letters stays with the search, which takes them as they stand.
bool SolvesExactly(const BoardModel& model, char colour, const ComputerSettings& settings)
{
    return settings.exactEmpties > 0 && EmptyCells(model) <= settings.exactEmpties && BitRulesApply(model, colour);
}

ComputerChoice ExactChoice(const BoardModel& model, TurnHost& host, char colour, const ComputerSettings& settings)
{
    const ExactResult result = SolveExactly(model, colour, host,
                                            SolveOptions{false, settings.threads, settings.strength == Strength::Strong});
    const int blacksView = colour == Black ? result.score : -result.score;
    return {MoveScore::Exact(blacksView), result.x, result.y, false};
}

ComputerChoice SearchChoice(BoardModel& model, TurnHost& host, char colour, const SearchLimits& limits)
{
    const SearchResult result = Search(model, host, colour, limits);
    // A depth named only when the time, not the depth box, chose it.
    const int depth = limits.seconds > 0 ? result.depth : 0;
    return {MoveScore::Searched(result.score, depth), result.x, result.y, false};
}

// Shows the old position and then the new one, twice, so the eye finds the move; leaves the board
// as it found it, for the game to record the move.
void Flash(BoardModel& model, TurnHost& host, char colour, int moveX, int moveY)
{
    const Board before = model.board;
    for (int cycle = 0; cycle < FlashCycles && !host.stopRequested(); ++cycle) {
        model.board = before;
        host.drawBoard();
        host.pause(FlashPauseMs);
        PlaceStone(model, colour, moveX, moveY);
        host.processPendingEvents();
        host.drawBoard();
        host.pause(FlashPauseMs);
    }
    model.board = before;
}

}  // namespace

ComputerChoice ChooseComputerMove(BoardModel& model, TurnHost& host, char colour)
{
    const ComputerSettings settings = host.computerSettings();
    if (SolvesExactly(model, colour, settings))
        return ExactChoice(model, host, colour, settings);
    ComputerChoice choice = SearchChoice(
        model, host, colour,
        SearchLimits{host.depthSetting(), settings.secondsPerMove, settings.threads, settings.strength});
    if (!choice.chosen() && !host.stopRequested() && HasLegalMove(model, colour)) {
        choice = SearchChoice(model, host, colour, SearchLimits{0, 0, settings.threads, settings.strength});
        choice.shallow = true;
    }
    return choice;
}

void ComputerMove(Game& game, TurnHost& host, int& x, int& y)
{
    x = -1;
    y = -1;
    const char colour = Colour(game.sideToMove());
    char result = BoardResult(game.board());
    if (result != Undecided) {
        host.showResult(result);
        return;
    }

    host.showThinking();
    const ComputerChoice choice = ChooseComputerMove(game.board(), host, colour);
    if (host.stopRequested())
        return;
    if (choice.chosen()) {
        if (choice.shallow)
            host.showShallowChoice();
        host.showEvaluation(choice.score);
        Flash(game.board(), host, colour, choice.x, choice.y);
        game.play(Move{colour, choice.x, choice.y, choice.score, Player::Computer});
        x = choice.x;
        y = choice.y;
        result = BoardResult(game.board());
        if (result != Undecided)
            host.showResult(result);
    } else {
        game.play(Move::Pass(colour, Player::Computer));
        host.showPass(game.sideToMoveAfter(game.current() - 1));
    }
    host.gameChanged();
    if (result == Undecided)
        host.showTurn(game.sideToMove());
}

}  // namespace reversi
