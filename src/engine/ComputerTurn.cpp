#include "engine/ComputerTurn.h"

#include "board/Rules.h"
#include "engine/Search.h"

namespace reversi {

namespace {

constexpr int FlashCycles = 2;
constexpr int FlashPauseMs = 100;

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

    int chosenX = -1;
    int chosenY = -1;
    const int score = SearchMove(game.board(), host, host.depthSetting(), colour, chosenX, chosenY);
    if (host.stopRequested())
        return;
    if (chosenX != -1) {
        host.showEvaluation(score);
        Flash(game.board(), host, colour, chosenX, chosenY);
        game.play(Move{colour, chosenX, chosenY, score});
        x = chosenX;
        y = chosenY;
        result = BoardResult(game.board());
        if (result != Undecided)
            host.showResult(result);
    } else {
        game.play(Move::Pass(colour));
    }
    host.sideToMoveChanged();
    if (result == Undecided)
        host.showTurn(game.sideToMove());
}

}  // namespace reversi
