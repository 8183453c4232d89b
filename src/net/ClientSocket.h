#pragma once

#include "net/SocketComponent.h"

#include <QString>

namespace reversi {

// The client role's socket: one connection to the host named in the window (a name, an IPv4 or an
// IPv6 address), looked up and made in the background.
class ClientSocket : public SocketComponent {
    Q_OBJECT

public:
    explicit ClientSocket(QObject* parent = nullptr);

    QString host() const { return host_; }
    // Refused with a report, answering false, while connecting or connected to another host.
    bool setHost(const QString& host);
    // Connecting or connected. Starting looks the host up and connects in the background and
    // returns at once; connected() or errorOccurred() tell later how it went, and after a failure
    // a new start may follow. An empty host is refused at once. Stopping ends the attempt or the
    // connection.
    bool isActive() const override;

signals:
    void connected();

protected:
    bool start() override;
    void stop() override;

private:
    void finishConnecting();
    void failConnecting(QAbstractSocket::SocketError error);

    QString host_;
    // The socket while lookup and connection run; adopted as a connection once connected.
    SocketPointer connecting_;
};

}  // namespace reversi
