#pragma once

#include "net/SocketComponent.h"

#include <QString>

namespace reversi {

// The client role's socket: one connection to the host named in the window, looked up and made
// in the background.
class ClientSocket : public SocketComponent {
    Q_OBJECT

public:
    explicit ClientSocket(QObject* parent = nullptr);

    QString host() const { return host_; }
    // Refused with a report, answering false, while connecting or connected to another host.
    bool setHost(const QString& host);
    // Connecting or connected.
    bool isActive() const;
    // true: starts the lookup and the connection and returns at once; connected() or
    // errorOccurred() tell later how it went, and after a failure a new attempt may start. An
    // empty host is refused at once with a report, answering false. false: ends the attempt or
    // the connection without a report. The current value does nothing.
    bool setActive(bool active);

signals:
    void connected();

private:
    void finishConnecting();
    void failConnecting(QAbstractSocket::SocketError error);

    QString host_;
    // The socket while lookup and connection run; adopted as a connection once connected.
    SocketPointer connecting_;
};

}  // namespace reversi
