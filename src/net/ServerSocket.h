#pragma once

#include "net/SocketComponent.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

namespace reversi {

// The server role's socket: listens on every address of this machine, IPv6 and IPv4 alike, or on
// the one address it is given, and keeps every client that connects, each on its own connection. When a connection cannot be accepted (the process has
// no file descriptor left, say), that is reported once and accepting is tried again a little
// later, until it works.
class ServerSocket : public SocketComponent {
    Q_OBJECT

public:
    explicit ServerSocket(QObject* parent = nullptr);

    QHostAddress listenAddress() const { return listenAddress_; }
    // Used from the next start on. QHostAddress::Any, the default, is every address of this
    // machine; an address of this machine keeps the server to it, so that partners reach it only
    // through that address (127.0.0.1 or ::1: from this machine alone).
    void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }

    // Listening. Starting listens on port() of listenAddress() at once; on failure it reports why and stays inactive.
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

    QHostAddress listenAddress_{QHostAddress::Any};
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
