#pragma once

#include "net/SocketComponent.h"

#include <QTcpServer>

namespace reversi {

// The server role's socket: listens on every IPv4 address of this machine and keeps every client
// that connects, each on its own connection.
class ServerSocket : public SocketComponent {
    Q_OBJECT

public:
    explicit ServerSocket(QObject* parent = nullptr);

    bool isActive() const;
    // true: listens on port() at once; on failure reports it, stays inactive and answers false.
    // false: closes the listener and every accepted connection. The current value does nothing.
    bool setActive(bool active);
    // The port actually listened on (the system's choice when port() is 0); 0 while inactive.
    quint16 serverPort() const;

signals:
    void clientConnected(const std::shared_ptr<reversi::SocketConnection>& connection);

private:
    void acceptConnections();

    QTcpServer listener_;
};

}  // namespace reversi
