#pragma once

#include "board/BoardText.h"
#include "board/Texts.h"
#include "net/MatchHandler.h"
#include "support/FakeHosts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace reversi::testing {

// A window stand-in for the network roles: a size box that holds its value within 4..20 and a
// NewBoard on the shared model, and a record of every board drawn.
class FakeMatchHost : public BasicRecordingHost<MatchHost> {
public:
    explicit FakeMatchHost(BoardModel& model) : model_(model) {}

    int sizeBox = 6;
    std::vector<int> sizeSettings;
    int newBoards = 0;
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
        model_.ResetBoard(sizeBox);
        drawBoard();
        side = texts::BlackSide;
        model_.InitDirections();
    }
    void drawBoard() override
    {
        drawnBoards.push_back(FormatBoardText(model_));
        BasicRecordingHost::drawBoard();
    }

private:
    BoardModel& model_;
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
