#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QString>

// The reports of the socket components, in Traditional Chinese for the person at the window. Each
// names what failed and what to do about it; Qt's own description follows as the detail.
namespace reversi::socketerrors {

// `address` is where the server was to listen; QHostAddress::Any is every address.
QString ListenFailed(const QHostAddress& address, quint16 port, QAbstractSocket::SocketError error,
                     const QString& detail);
// `systemError` is the errno of the failed accept.
QString AcceptFailed(quint16 port, int systemError);
QString EmptyHost();
QString HostChangeRefused(const QString& currentHost, const QString& requestedHost);
QString ConnectFailed(const QString& host, quint16 port, QAbstractSocket::SocketError error,
                      const QString& detail);
QString ConnectionFailed(const QString& peer, const QString& detail);

}  // namespace reversi::socketerrors
