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

    // Listening. Starting listens on port() at once; on failure it reports why and stays inactive.
    // Stopping closes the listener and every accepted connection.
    bool isActive() const override;
    // The port actually listened on (the system's choice when port() is 0); 0 while inactive.
    quint16 serverPort() const;

signals:
    void clientConnected(const std::shared_ptr<reversi::SocketConnection>& connection);

protected:
    bool start() override;
    void stop() override;

private:
    void acceptConnections();

    QTcpServer listener_;
};

}  // namespace reversi
