#pragma once

#include "net/SocketComponent.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

namespace reversi {

// The server role's socket: listens on every IPv4 address of this machine and keeps every client
// that connects, each on its own connection. When a connection cannot be accepted (the process has
// no file descriptor left, say), that is reported once and accepting is tried again a little
// later, until it works.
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
    static constexpr int AcceptRetryMs = 1000;

    void acceptConnections();
    void acceptFailed(int systemError);

    // Opens the listening socket and reports why it cannot. QTcpServer's own accepting is paused
    // for good: once one accept has failed for want of descriptors, it either stops accepting
    // without a word or tries again at once, forever, depending on what failed before.
    QTcpServer listener_;
    // Tells when connections wait to be accepted.
    QSocketNotifier incoming_{QSocketNotifier::Read};
    QTimer acceptRetry_;
    // A failure has been reported and no connection accepted since.
    bool acceptFailing_ = false;
};

}  // namespace reversi
