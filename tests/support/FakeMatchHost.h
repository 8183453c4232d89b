#pragma once

#include "board/BoardText.h"
#include "board/Game.h"
#include "net/MatchHandler.h"
#include "net/MatchMessages.h"
#include "support/FakeHosts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace reversi::testing {

// A window stand-in for the network roles: a size box that holds its value within 4..20, a new
// board that starts a new game on the shared one, a side selector that may hold a typed text,
// and a record of every board drawn.
class FakeMatchHost : public BasicRecordingHost<MatchHost> {
public:
    explicit FakeMatchHost(Game& game) : game_(game) {}

    int sizeBox = 6;
    std::vector<int> sizeSettings;
    int newBoards = 0;
    // Text typed into the side selector; empty while it shows the side to move.
    std::string typedSide;
    // The position at every drawBoard, in board text notation.
    std::vector<std::string> drawnBoards;

    void setBoardSizeSetting(int size) override
    {
        sizeSettings.push_back(size);
        sizeBox = std::clamp(size, MinBoardSize, MaxBoardSize);
    }
    void newBoard() override
    {
        ++newBoards;
        BoardModel start = game_.board();
        start.ResetBoard(sizeBox);
        start.InitDirections();
        game_ = Game(start, Side::Black);
        drawBoard();
    }
    std::string initSideText() override
    {
        return typedSide.empty() ? std::string(SideText(game_.sideToMove())) : typedSide;
    }
    // The person at the window plays the match.
    bool person = false;
    int personsTurns = 0;

    bool personPlays() override { return person; }
    void awaitPersonsMove() override { ++personsTurns; }
    void showClientConnected() override { statuses.emplace_back("client connected"); }
    void showConnectedToServer() override { statuses.emplace_back("connected to server"); }
    void gameChanged() override
    {
        typedSide.clear();
        BasicRecordingHost::gameChanged();
    }
    void drawBoard() override
    {
        drawnBoards.push_back(FormatBoardText(game_.board()));
        BasicRecordingHost::drawBoard();
    }

private:
    Game& game_;
};

// Where a handler's replies go: records them, and sends nothing once closed.
class RecordingConnection : public Connection {
public:
    std::vector<std::string> sent;
    bool closed = false;

    void sendText(std::string_view bytes) override
    {
        if (!closed)
            sent.emplace_back(bytes);
    }
};

}  // namespace reversi::testing
