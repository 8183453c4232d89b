#pragma once

#include "board/Game.h"
#include "engine/ComputerTurn.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace reversi {

// What the network roles need from the window besides the computer's turn.
class MatchHost : public TurnHost {
public:
    // The size box; the box holds the value within 4..20.
    virtual void setBoardSizeSetting(int size) = 0;
    // A new game on a board of the size box's value, drawn, with Black to move.
    virtual void newBoard() = 0;
    // The side text that an init message carries: the Big5 bytes of the side selector's text.
    virtual std::string initSideText() = 0;
    // The status line once the server has accepted a client, and once the client is connected.
    virtual void showClientConnected() = 0;
    virtual void showConnectedToServer() = 0;
    // Whether the person at the window plays the match, in place of the computer.
    virtual bool personPlays() = 0;
    // The person is to make the reply on the connection of the message being handled; the window
    // plays and sends it when they have chosen their move.
    virtual void awaitPersonsMove() = 0;
};

// One connection of the server, or the client's one connection: where a reply goes.
class Connection {
public:
    virtual ~Connection() = default;
    // Writes exactly these bytes; does nothing once the connection has closed.
    virtual void sendText(std::string_view bytes) = 0;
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

// The server's and the client's answers to their socket events: each received message is played in
// the game and answered with the computer's move on the connection that brought it, or, when the
// person at the window plays the match, with the move they will choose. Errors
// (ConversionError, OffBoardMoveError) end the handling where they arise and reach the caller;
// what was done before stays done.
//
// A message that arrives while another is being handled (through the pending events that the
// handling lets run) is ignored: the running handling owns the board and the side to move until
// it ends.
class MatchHandler {
public:
    MatchHandler(Game& game, MatchHost& host);

    // The server accepted `socket`: tells the client the board in play and the server's side.
    void serverClientConnected(Connection& socket);
    void clientConnected();
    // Bytes at the client: an InitMessage starts a new board, a MoveMessage is played; both are
    // answered. Anything else is ignored.
    void clientRead(std::string_view text, Connection& socket);
    // Bytes at the server: only a MoveMessage is played and answered.
    void serverRead(std::string_view text, Connection& socket);

private:
    using Handling = void (MatchHandler::*)(std::string_view text, Connection& socket);

    void handleAlone(Handling handling, std::string_view text, Connection& socket);
    void handleInit(std::string_view text, Connection& socket);
    void handleMove(std::string_view text, Connection& socket);
    void setSideToMove(Side side);
    void reply(Connection& socket);

    Game& game_;
    MatchHost& host_;
    bool handling_ = false;
};

}  // namespace reversi
