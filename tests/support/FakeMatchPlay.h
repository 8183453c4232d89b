#pragma once

#include "board/Rules.h"
#include "engine/ComputerChoice.h"
#include "net/MatchMessages.h"
#include "play/MatchHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reversi::testing {

// The game play as the handling of match messages sees it, without Qt and at once: a new board
// keeps what the store holds beyond the square in play, the computer answers on the spot at
// `depth` (passing when it chooses no move), and a side text typed into the selector goes out
// until the game changes.
class FakeMatchPlay : public MatchPlay {
public:
    explicit FakeMatchPlay(Game game) : game_(std::move(game)) {}

    int depth = 0;
    std::string typedSide;
    std::vector<std::string> statuses;

    const Game& game() const override { return game_; }
    void startBoard(int size) override
    {
        BoardModel start = game_.board();
        start.ResetBoard(std::clamp(size, MinBoardSize, MaxBoardSize));
        start.InitDirections();
        game_ = Game(start, Side::Black);
        typedSide.clear();
    }
    void setSideToMove(Side side) override
    {
        game_.setSideToMove(side);
        typedSide.clear();
    }
    void playPartnersMove(const Move& move) override
    {
        game_.play(move);
        typedSide.clear();
    }
    void answer(const std::shared_ptr<Connection>& connection) override
    {
        if (BoardResult(game_.board()) != Undecided)
            return;
        const char colour = Colour(game_.sideToMove());
        BoardModel scratch = game_.board();
        SearchObserver quiet;
        const ComputerChoice choice = ChooseComputerMove(scratch, quiet, colour, ComputerSettings{.depth = depth});
        if (!choice.chosen()) {
            game_.play(Move::Pass(colour, PlayerKind::Computer));
            return;
        }
        game_.play(Move{colour, choice.x, choice.y, choice.score, PlayerKind::Computer});
        connection->sendText(MoveMessage(colour, choice.x, choice.y));
    }
    std::string initSideText() const override
    {
        return typedSide.empty() ? std::string(SideText(game_.sideToMove())) : typedSide;
    }
    void showClientConnected() override { statuses.emplace_back("client connected"); }
    void showConnectedToServer() override { statuses.emplace_back("connected to server"); }

private:
    Game game_;
};

// Where a handler's answers go: records them, and sends nothing once closed.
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
