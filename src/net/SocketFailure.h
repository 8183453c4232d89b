#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMetaType>
#include <QString>

namespace reversi {

// What went wrong in a socket component, with what the window needs to tell the person about it
// and what to do; the window words it.
struct SocketFailure {
    enum class Kind {
        Listen,             // the server could not listen on `address`, `port`
        Accept,             // the server could not accept a connection on `port` (`systemError`)
        EmptyHost,          // the client has no host to connect to
        HostChangeRefused,  // the client is connected to `host` and was asked for `otherHost`
        Connect,            // the client could not connect to `host`, `port`
        Connection,         // the connection with `host` failed and is closed
    };

    Kind kind = Kind::Connection;
    QHostAddress address;
    quint16 port = 0;
    QString host;
    QString otherHost;
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    // The errno of a failed accept.
    int systemError = 0;
    // The system's or Qt's own description, in English.
    QString detail;
};

}  // namespace reversi

Q_DECLARE_METATYPE(reversi::SocketFailure)
