#pragma once

#include "net/SocketFailure.h"
#include "play/MatchHandler.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace reversi {

class ClientSocket;
class GamePlay;
class ServerSocket;
class SocketConnection;

// The network roles of the game being played: the server socket and the client socket, and the
// handling of what arrives on them. Every received message, accepted client and partner that
// leaves waits in the game play until no move runs, then is handled in the order it came; the
// partner's moves are played in the game and answered by the player of the side to move.
class NetworkMatch : public QObject, private MatchPlay {
    Q_OBJECT

public:
    NetworkMatch(GamePlay& play, QObject* parent);
    ~NetworkMatch() override;

    // The port both roles use from their next start on, and the one the server listens on (the
    // system's choice when the port was 0; 0 while it does not listen).
    void setPort(quint16 port);
    quint16 port() const;
    quint16 serverPort() const;
    // Where the server listens from its next start on.
    void setListenAddress(const QHostAddress& address);

    // The server button: closes every connection, listens anew and starts a new board of `size`
    // with White to move. Answers false when it cannot listen, which socketFailed() tells.
    bool startServer(int size);
    // The client button: connects to `host` in the background.
    void startClient(const QString& host);
    // A partner is connected.
    bool inProgress() const;

    // What the sockets deliver, as they deliver it: a text from the partner on `connection` in
    // the role that received it, a client that the server accepted. Each waits until no move
    // runs, then is handled.
    enum class Role { Server, Client };
    void receive(Role role, const QByteArray& text, const std::shared_ptr<Connection>& connection);
    void accept(const std::shared_ptr<Connection>& connection, const QString& partner);
    // The partner of the last match that began, for the game's record.
    const QString& partnerAddress() const { return partnerAddress_; }

signals:
    // Status lines: the server listens, the server has accepted a client, the client is
    // connected, the partner has left.
    void serverReady();
    void clientConnected();
    void connectedToServer();
    void partnerLeft();
    // A connection opened or closed: inProgress() may have changed.
    void connectionsChanged();
    // What went wrong: in a socket, or in a partner's message (a number field that does not
    // convert, with its Big5 bytes; a move off the board).
    void socketFailed(const reversi::SocketFailure& failure);
    void unreadableNumber(const std::string& field);
    void offBoardMove(int x, int y, int boardSize);

private:
    void onConnected();
    void onPartnerLeft();
    void handleText(Role role, const std::shared_ptr<Connection>& connection, const QByteArray& text);
    void reportErrors(const std::function<void()>& handling);

    const Game& game() const override;
    void startBoard(int size) override;
    void setSideToMove(Side side) override;
    void playPartnersMove(const Move& move) override;
    void answer(const std::shared_ptr<Connection>& connection) override;
    std::string initSideText() const override;
    void showClientConnected() override { emit clientConnected(); }
    void showConnectedToServer() override { emit connectedToServer(); }

    GamePlay& play_;
    ServerSocket* server_;
    ClientSocket* client_;
    MatchHandler handler_{*this};
    QString partnerAddress_;
};

}  // namespace reversi
