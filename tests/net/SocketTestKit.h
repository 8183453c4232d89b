#pragma once

#include "net/SocketConnection.h"
#include "net/SocketFailure.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QVariant>

#include <memory>

// What the tests of the socket components share: plain TCP peers on this machine and waits for
// signals.
namespace reversi::testing {

// How long a test waits for something that should come.
inline constexpr int WaitMs = 5000;

// A socket connected to `port` at `address`, by default 127.0.0.1; null when it did not connect.
std::unique_ptr<QTcpSocket> ConnectedPeer(quint16 port, const QHostAddress& address = QHostAddress::LocalHost);

// Waits until `socket` holds `count` bytes and takes them; fewer when they do not come.
QByteArray Receive(QTcpSocket& socket, qsizetype count);

// The failure that a recorded errorOccurred() carried.
inline SocketFailure FailureOf(const QList<QVariant>& arguments) { return arguments.at(0).value<SocketFailure>(); }

// The connection that a recorded signal carried as its first argument.
std::shared_ptr<SocketConnection> ConnectionOf(const QList<QVariant>& arguments);

// Waits until `spy` has recorded `count` signals, counting those recorded already.
bool WaitForCount(QSignalSpy& spy, qsizetype count);

// A port on this machine where nobody listens.
quint16 DeadPort();

}  // namespace reversi::testing
