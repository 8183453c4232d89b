#include "engine/ComputerTurn.h"

#include "board/Rules.h"
#include "board/Turn.h"
#include "engine/Search.h"

#include <string>

namespace reversi {

namespace {

constexpr int FlashCycles = 2;
constexpr int FlashPauseMs = 100;

// Shows the old position and then the new one, twice, so the eye finds the move.
void FlashAndPlay(BoardModel& model, TurnHost& host, char side, int moveX, int moveY)
{
    const Board before = model.board;
    for (int cycle = 0; cycle < FlashCycles && !host.stopRequested(); ++cycle) {
        model.board = before;
        host.drawBoard();
        host.pause(FlashPauseMs);
        PlaceStone(model, side, moveX, moveY);
        host.processPendingEvents();
        host.drawBoard();
        host.pause(FlashPauseMs);
    }
}

}  // namespace

void ComputerMove(BoardModel& model, TurnHost& host, int& x, int& y)
{
    x = -1;
    y = -1;
    const std::string side = host.sideText();
    char result = BoardResult(model);
    if (result != Undecided) {
        host.showStatus(ResultText(result));
        return;
    }

    int chosenX = -1;
    int chosenY = -1;
    const int score = SearchMove(model, host, host.depthSetting(), SideColour(side), chosenX, chosenY);
    if (host.stopRequested())
        return;
    if (chosenX != -1) {
        host.showEvaluation(std::string(texts::EvaluationPrefix) + std::to_string(score));
        FlashAndPlay(model, host, SideColour(side), chosenX, chosenY);
        x = chosenX;
        y = chosenY;
        result = BoardResult(model);
        if (result != Undecided)
            host.showStatus(ResultText(result));
    }
    const std::string_view next = FlippedSide(side);
    host.setSideText(next);
    if (result == Undecided)
        host.showStatus(std::string(next) + std::string(texts::ToMove));
}

}  // namespace reversi
