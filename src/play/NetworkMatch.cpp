/*
 * Joins the two sockets to the game being played. Texts, accepted clients and departures pass
 * through whenIdle(), so they touch the game only between moves. A text then goes to the message
 * handler, which calls back into this object as its MatchPlay, and those calls are forwarded to
 * the game play. Errors from a message come out as signals.
 */
#include "play/NetworkMatch.h"

#include "net/ClientSocket.h"
#include "net/MatchMessages.h"
#include "net/ServerSocket.h"
#include "play/GamePlay.h"

#include <algorithm>

namespace reversi {

NetworkMatch::NetworkMatch(GamePlay& play, QObject* parent)
    : QObject(parent), play_(play), server_(new ServerSocket(this)), client_(new ClientSocket(this))
{
    server_->setObjectName(QStringLiteral("serverSocket"));
    client_->setObjectName(QStringLiteral("clientSocket"));
    connect(client_, &ClientSocket::connected, this, &NetworkMatch::onConnected);
    // The peer's name is read now, while the handling of the accepted client may have to wait.
    connect(server_, &ServerSocket::clientConnected, this,
            [this](const std::shared_ptr<SocketConnection>& connection) { accept(connection, connection->peerName()); });
    connect(client_, &SocketComponent::textArrived, this,
            [this](const auto& connection, const QByteArray& text) { receive(Role::Client, text, connection); });
    connect(server_, &SocketComponent::textArrived, this,
            [this](const auto& connection, const QByteArray& text) { receive(Role::Server, text, connection); });
    for (SocketComponent* component : std::initializer_list<SocketComponent*>{client_, server_}) {
        connect(component, &SocketComponent::errorOccurred, this, &NetworkMatch::socketFailed);
        // Leaving waits like the texts do, so a message that arrived earlier is still handled
        // before its answer is forgotten.
        connect(component, &SocketComponent::partnerLeft, this, [this] { play_.whenIdle([this] { onPartnerLeft(); }); });
    }
}

NetworkMatch::~NetworkMatch() = default;

void NetworkMatch::setPort(quint16 port)
{
    server_->setPort(port);
    client_->setPort(port);
}

quint16 NetworkMatch::port() const { return server_->port(); }

quint16 NetworkMatch::serverPort() const { return server_->serverPort(); }

void NetworkMatch::setListenAddress(const QHostAddress& address) { server_->setListenAddress(address); }

bool NetworkMatch::startServer(int size)
{
    // Refused before a socket is touched: the running match and its connections stay as they are.
    if (play_.moveRunning())
        return false;
    // Closing comes first, so the old connections are gone even if listening then fails; the board
    // is replaced only after it succeeds.
    server_->setActive(false);
    if (!server_->setActive(true))
        return false;
    play_.startServing(size);
    emit serverReady();
    emit connectionsChanged();
    return true;
}

void NetworkMatch::startClient(const QString& host)
{
    if (client_->setHost(host))
        client_->setActive(true);
}

bool NetworkMatch::inProgress() const { return server_->isConnected() || client_->isConnected(); }

// Runs at once rather than through whenIdle(), as it only records the address and raises status
// signals.
void NetworkMatch::onConnected()
{
    partnerAddress_ = client_->host();
    handler_.clientConnected();
    emit connectionsChanged();
}

void NetworkMatch::receive(Role role, const QByteArray& text, const std::shared_ptr<Connection>& connection)
{
    // The captures are copies: the handling may run after this call has returned, and the shared
    // pointer keeps the connection object alive until then.
    play_.whenIdle([this, role, text, connection] { handleText(role, connection, text); });
}

void NetworkMatch::accept(const std::shared_ptr<Connection>& connection, const QString& partner)
{
    play_.whenIdle([this, connection, partner] {
        partnerAddress_ = partner;
        handler_.serverClientConnected(*connection);
        emit connectionsChanged();
    });
}

void NetworkMatch::onPartnerLeft()
{
    // Forgotten before the signals go out, so their receivers already find no answer owed.
    play_.partner_.forgetAnswer();
    emit partnerLeft();
    emit connectionsChanged();
}

// A received message with its answer is a move of its own.
void NetworkMatch::handleText(Role role, const std::shared_ptr<Connection>& connection, const QByteArray& text)
{
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    // Opened before the handling and closed after it. The two expected errors are caught in
    // between, so the closing call is reached after them too; the move stays open while an answer
    // is still being thought out.
    play_.beginMove();
    reportErrors([&] {
        if (role == Role::Server)
            handler_.serverRead(bytes, connection);
        else
            handler_.clientRead(bytes, connection);
    });
    play_.endMoveUnlessThinking();
}

// An error raised while handling a message ends that handling; what was done before stays done.
void NetworkMatch::reportErrors(const std::function<void()>& handling)
{
    // Only these two errors become signals; any other exception passes through to the caller.
    try {
        handling();
    } catch (const ConversionError& error) {
        emit unreadableNumber(error.text());
    } catch (const OffBoardMoveError& error) {
        emit offBoardMove(error.x(), error.y(), error.boardSize());
    }
}

// From here on the handler's calls are forwarded to the game play; the private base keeps them out
// of reach of other classes.
const Game& NetworkMatch::game() const { return play_.game(); }

// The size may come straight from a partner's message, so it is clamped: 30 becomes 20 and 2
// becomes 4.
void NetworkMatch::startBoard(int size) { play_.startNewBoard(std::clamp(size, MinBoardSize, MaxBoardSize)); }

void NetworkMatch::setSideToMove(Side side) { play_.setSideFromPartner(side); }

void NetworkMatch::playPartnersMove(const Move& move) { play_.playPartnersMove(move); }

void NetworkMatch::answer(const std::shared_ptr<Connection>& connection) { play_.answerPartner(connection); }

std::string NetworkMatch::initSideText() const { return play_.initSideText(); }

}  // namespace reversi
