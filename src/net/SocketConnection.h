#pragma once

#include "net/MatchHandler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <memory>
#include <string_view>

namespace reversi {

// Disposes of a socket that may be in the middle of emitting one of its signals: cut off from
// every receiver now, deleted once control is back in the event loop.
struct DeleteSocketLater {
    void operator()(QTcpSocket* socket) const;
};
using SocketPointer = std::unique_ptr<QTcpSocket, DeleteSocketLater>;

// One open TCP connection of a socket component. It is held by shared pointer, by the component
// while it is open and by whoever handles its bytes, so a handler that lets events run keeps a
// live object even when the partner closes meanwhile; once closed, it sends nothing.
class SocketConnection final : public QObject, public Connection {
    Q_OBJECT

public:
    // Takes over a connected socket.
    explicit SocketConnection(QTcpSocket* socket);

    // Writes exactly these bytes. Does nothing once closed; a failed write is reported through
    // failed() and closes the connection.
    void sendText(std::string_view bytes) override;
    bool isOpen() const;
    bool hasWaitingText() const;
    // Everything that arrived and was not read yet.
    QByteArray takeText();
    // Ends the connection from this side; the partner sees an ordinary close.
    void close();
    // The partner's address, for reports.
    QString peerName() const;

signals:
    void textWaiting();
    // A send or receive failed and the connection is closed; `message` is for the person.
    void failed(const QString& message);
    void closed();

private:
    void fail(const QString& detail);

    SocketPointer socket_;
};

}  // namespace reversi
