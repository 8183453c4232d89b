#pragma once

#include "board/BoardText.h"
#include "support/FakeMatchPlay.h"
#include "play/GamePlay.h"
#include "play/NetworkMatch.h"

#include <QObject>
#include <QTest>

#include <string>
#include <string_view>
#include <vector>

namespace reversi::testing {

// How the recorder writes down what the game play reports: "thinking", "progress 13", "turn W",
// "result B", "pass B", ...
inline std::string TurnStatus(Side side) { return std::string("turn ") + Colour(side); }
inline std::string ResultStatus(char result) { return std::string("result ") + result; }
inline std::string PassStatus(Side side) { return std::string("pass ") + Colour(side); }

// Records what a game play reports, in order, as a window would show it.
class PlayRecorder {
public:
    explicit PlayRecorder(GamePlay& play) : play_(play)
    {
        const auto note = [this](std::string text) { return [this, text] { statuses.push_back(text); }; };
        QObject::connect(&play, &GamePlay::thinkingStarted, note("thinking"));
        QObject::connect(&play, &GamePlay::progressed,
                         [this](int percent) { statuses.push_back("progress " + std::to_string(percent)); });
        QObject::connect(&play, &GamePlay::turnShown, [this](Side side) { statuses.push_back(TurnStatus(side)); });
        QObject::connect(&play, &GamePlay::resultShown, [this](char result) { statuses.push_back(ResultStatus(result)); });
        QObject::connect(&play, &GamePlay::passed, [this](Side side) { statuses.push_back(PassStatus(side)); });
        QObject::connect(&play, &GamePlay::shallowChoiceMade, note("shallow choice"));
        QObject::connect(&play, &GamePlay::gameOverNoted, note("game over"));
        QObject::connect(&play, &GamePlay::personToAnswer, note("your move"));
        QObject::connect(&play, &GamePlay::personCannotAnswer, note("cannot answer"));
        QObject::connect(&play.match(), &NetworkMatch::clientConnected, note("client connected"));
        QObject::connect(&play.match(), &NetworkMatch::connectedToServer, note("connected to server"));
        QObject::connect(&play, &GamePlay::evaluated, [this](const MoveScore& score) { evaluations.push_back(score); });
        QObject::connect(&play, &GamePlay::boardShown,
                         [this](const BoardModel& board) { shownBoards.push_back(FormatBoardText(board)); });
        QObject::connect(&play, &GamePlay::newGameStarted, [this] { ++newGames; });
        QObject::connect(&play, &GamePlay::gameChanged, [this] {
            ++gameChanges;
            changedBoards.push_back(FormatBoardText(play_.game().board()));
        });
        QObject::connect(&play.match(), &NetworkMatch::unreadableNumber,
                         [this](const std::string& text) { errors.push_back(text); });
        QObject::connect(&play.match(), &NetworkMatch::offBoardMove, [this](int x, int y, int size) {
            errors.push_back("off the board: " + std::to_string(x) + " " + std::to_string(y) + " of " +
                             std::to_string(size));
        });
    }

    std::vector<std::string> statuses;
    std::vector<MoveScore> evaluations;
    // The positions shown in place of the game's (flash frames, trace positions), and the game's
    // board at each change.
    std::vector<std::string> shownBoards;
    std::vector<std::string> changedBoards;
    int gameChanges = 0;
    int newGames = 0;
    std::vector<std::string> errors;

private:
    GamePlay& play_;
};

// Waits until no move runs and no partner event waits, as a person would before acting again.
inline bool WaitUntilIdle(GamePlay& play, int milliseconds = 10000)
{
    // The events held back run from the event loop once a move ends.
    return QTest::qWaitFor([&] { return !play.moveRunning() && !play.partnerEventsWaiting(); }, milliseconds);
}

}  // namespace reversi::testing
