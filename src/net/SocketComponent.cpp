#include "net/SocketComponent.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace reversi {

SocketComponent::SocketComponent(QObject* parent) : QObject(parent) {}

bool SocketComponent::setActive(bool active)
{
    if (active == isActive())
        return true;
    if (active)
        return start();
    stop();
    for (const auto& connection : std::exchange(connections_, {}))
        connection->close();
    return true;
}

std::shared_ptr<SocketConnection> SocketComponent::adopt(QTcpSocket* socket)
{
    auto connection = std::make_shared<SocketConnection>(socket);
    const std::weak_ptr<SocketConnection> weak = connection;
    connect(connection.get(), &SocketConnection::textWaiting, this, [this, weak] {
        if (const auto held = weak.lock())
            deliver(held);
    });
    connect(connection.get(), &SocketConnection::failed, this, &SocketComponent::errorOccurred);
    // Queued: the connection is let go from the event loop, never inside its own signal.
    connect(
        connection.get(), &SocketConnection::closed, this,
        [this, weak] {
            if (const auto held = weak.lock())
                letGo(held);
        },
        Qt::QueuedConnection);
    connections_.push_back(connection);
    return connection;
}

bool SocketComponent::hasOpenConnection() const
{
    return std::ranges::any_of(connections_, [](const auto& connection) { return connection->isOpen(); });
}

void SocketComponent::deliver(const std::shared_ptr<SocketConnection>& connection)
{
    if (delivering_)
        return;
    {
        const QScopedValueRollback delivering(delivering_, true);
        emit textArrived(connection, connection->takeText());
    }
    QMetaObject::invokeMethod(this, &SocketComponent::deliverWaitingText, Qt::QueuedConnection);
}

void SocketComponent::deliverWaitingText()
{
    // A copy: the receivers may close connections or accept new ones.
    for (const auto& connection : std::vector(connections_)) {
        if (connection->hasWaitingText())
            deliver(connection);
        else if (!connection->isOpen())
            letGo(connection);
    }
}

// A closed connection is kept until its last message has been delivered; deliverWaitingText lets
// it go then.
void SocketComponent::letGo(const std::shared_ptr<SocketConnection>& connection)
{
    if (connection->hasWaitingText())
        return;
    if (std::erase(connections_, connection) > 0 && connection->closedByPartner())
        emit partnerLeft(connection);
}

}  // namespace reversi
