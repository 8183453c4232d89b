/*
 * Takes the computer through one turn: a decided board is only announced, otherwise the chosen
 * move is flashed and recorded, or a pass is. Flash draws on the game's own board, so it must
 * restore it before the move is played.
 */
#include "engine/ComputerTurn.h"

#include "board/Rules.h"

namespace reversi {

namespace {

constexpr int FlashCycles = 2;
constexpr int FlashPauseMs = 100;

// Shows the old position and then the new one, twice, so the eye finds the move; leaves the board
// as it found it, for the game to record the move.
void Flash(BoardModel& model, TurnHost& host, char colour, int moveX, int moveY)
{
    const Board before = model.board;
    // A stop request ends only the flashing; ComputerMove still records the move afterwards.
    for (int cycle = 0; cycle < FlashCycles && !host.stopRequested(); ++cycle) {
        // From the second cycle on, this takes back the stone PlaceStone left.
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
    ComputerSettings settings = host.computerSettings();
    // The depth setting overrides any depth that computerSettings() filled in.
    settings.depth = host.depthSetting();
    const ComputerChoice choice = ChooseComputerMove(game.board(), host, colour, settings);
    // A stopped search's choice means nothing, so the game stays unchanged and (x, y) stay (-1,
    // -1).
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
        // The move may have decided the board; showTurn is then skipped below.
        result = BoardResult(game.board());
        if (result != Undecided)
            host.showResult(result);
    } else {
        game.play(Move::Pass(colour, Player::Computer));
        // The pass is already recorded, so the side that passed is looked up one step back.
        host.showPass(game.sideToMoveAfter(game.current() - 1));
    }
    host.gameChanged();
    if (result == Undecided)
        host.showTurn(game.sideToMove());
}

}  // namespace reversi
