#pragma once

#include "net/Connection.h"
#include "net/SocketFailure.h"
#include "net/MessageAssembler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <string_view>

namespace reversi {

// Disposes of a socket that may be in the middle of emitting one of its signals: cut off from
// every receiver now, deleted once control is back in the event loop.
struct DeleteSocketLater {
    void operator()(QTcpSocket* socket) const;
};
using SocketPointer = std::unique_ptr<QTcpSocket, DeleteSocketLater>;

// One open TCP connection of a socket component and the message it is receiving. It is held by
// shared pointer, by the component while it is open and by whoever handles its bytes, so a
// handler that lets events run keeps a live object even when the partner closes meanwhile; once
// closed, it sends nothing.
//
// The bytes that arrive are joined into whole messages (MessageAssembler). A part of a message
// waits for the rest until PartWaitMs pass without a byte, or until the partner closes; then it is
// handed on as it stands. While a message waits to be taken, later bytes stay in the socket.
class SocketConnection final : public QObject, public Connection {
    Q_OBJECT

public:
    static constexpr int PartWaitMs = 1000;

    // Takes over a connected socket.
    explicit SocketConnection(QTcpSocket* socket);

    // Writes exactly these bytes. Does nothing once closed; a failed write is reported through
    // failed() and closes the connection.
    void sendText(std::string_view bytes) override;
    bool isOpen() const;
    // A message is ready: whole, or a part that waited long enough or that the close cut short.
    bool hasWaitingText() const;
    // The ready message, or nothing when none is.
    QByteArray takeText();
    // Ends the connection from this side, dropping what was received and not taken; the partner
    // sees an ordinary close.
    void close();
    // Closed by the partner, in the ordinary way: not by this side and not for a failure.
    bool closedByPartner() const;
    // The partner's address, for reports.
    QString peerName() const;

signals:
    // A message is ready to be taken.
    void textWaiting();
    // A send or receive failed and the connection is closed.
    void failed(const reversi::SocketFailure& failure);
    void closed();

private:
    void receive();
    void readSocket();
    void giveUpWaiting();
    void socketClosed();
    void endHere();
    void fail(const QString& detail);

    SocketPointer socket_;
    MessageAssembler message_;
    QTimer partWait_;
    bool endedHere_ = false;
};

}  // namespace reversi
