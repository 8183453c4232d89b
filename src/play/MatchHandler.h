#pragma once

#include "board/Game.h"
#include "net/Connection.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reversi {

// What the handling of a match's messages does to the game being played.
class MatchPlay {
public:
    virtual ~MatchPlay() = default;

    virtual const Game& game() const = 0;
    // A new game on a board of `size` held within 4..20, with Black to move.
    virtual void startBoard(int size) = 0;
    // Hands the move to `side` without a move.
    virtual void setSideToMove(Side side) = 0;
    // The partner's move, played as it stands (its letter is the stone put down).
    virtual void playPartnersMove(const Move& move) = 0;
    // The player of the side to move answers the partner on `connection`: the computer at once,
    // or the person when they have chosen their move. A decided board gets no answer.
    virtual void answer(const std::shared_ptr<Connection>& connection) = 0;
    // The side text an init message carries: the Big5 bytes of the side selector's text.
    virtual std::string initSideText() const = 0;
    // The status line once the server has accepted a client, and once the client is connected.
    virtual void showClientConnected() = 0;
    virtual void showConnectedToServer() = 0;
};

// A received move whose cell lies outside the board in play.
class OffBoardMoveError : public std::runtime_error {
public:
    OffBoardMoveError(int x, int y, int boardSize);

    int x() const { return x_; }
    int y() const { return y_; }
    int boardSize() const { return boardSize_; }

private:
    int x_;
    int y_;
    int boardSize_;
};

// The server's and the client's answers to their socket events: each received message is played
// in the game and answered, on the connection that brought it, by the player of the side to move.
// Errors (ConversionError, OffBoardMoveError) end the handling where they arise and reach the
// caller; what was done before stays done.
class MatchHandler {
public:
    explicit MatchHandler(MatchPlay& play) : play_(play) {}

    // The server accepted `connection`: tells the client the board in play and the server's side.
    void serverClientConnected(Connection& connection);
    void clientConnected();
    // Bytes at the client: an InitMessage starts a new board, a MoveMessage is played; both are
    // answered. Anything else is ignored.
    void clientRead(std::string_view text, const std::shared_ptr<Connection>& connection);
    // Bytes at the server: only a MoveMessage is played and answered.
    void serverRead(std::string_view text, const std::shared_ptr<Connection>& connection);

private:
    void handleInit(std::string_view text, const std::shared_ptr<Connection>& connection);
    void handleMove(std::string_view text, const std::shared_ptr<Connection>& connection);

    MatchPlay& play_;
};

}  // namespace reversi
