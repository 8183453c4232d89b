#include "net/ClientSocket.h"

#include "net/SocketFailure.h"

namespace reversi {

ClientSocket::ClientSocket(QObject* parent) : SocketComponent(parent) {}

bool ClientSocket::setHost(const QString& host)
{
    if (isActive() && host != host_) {
        emit errorOccurred({SocketFailure::Kind::HostChangeRefused, {}, port(), host_, host, {}, 0, {}});
        return false;
    }
    host_ = host;
    return true;
}

bool ClientSocket::isActive() const
{
    return connecting_ != nullptr || hasOpenConnection();
}

bool ClientSocket::start()
{
    if (host_.isEmpty()) {
        emit errorOccurred({SocketFailure::Kind::EmptyHost, {}, port(), {}, {}, {}, 0, {}});
        return false;
    }
    auto* socket = new QTcpSocket;
    connecting_.reset(socket);
    connect(socket, &QTcpSocket::connected, this, &ClientSocket::finishConnecting);
    connect(socket, &QTcpSocket::errorOccurred, this, &ClientSocket::failConnecting);
    // A failure may be reported inside this call, which lets the socket go already.
    // A name is looked up for IPv6 and IPv4 addresses alike, which are tried in turn.
    socket->connectToHost(host_, port());
    return isActive();
}

void ClientSocket::stop()
{
    connecting_.reset();
}

void ClientSocket::finishConnecting()
{
    QTcpSocket* socket = connecting_.release();
    socket->disconnect(this);
    adopt(socket);
    emit connected();
}

void ClientSocket::failConnecting(QAbstractSocket::SocketError error)
{
    const SocketFailure failure{SocketFailure::Kind::Connect, {}, port(), host_, {}, error, 0, connecting_->errorString()};
    connecting_.reset();
    emit errorOccurred(failure);
}

}  // namespace reversi
