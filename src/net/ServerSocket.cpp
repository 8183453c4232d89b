#include "net/ServerSocket.h"

#include "net/SocketErrors.h"

namespace reversi {

ServerSocket::ServerSocket(QObject* parent) : SocketComponent(parent)
{
    connect(&listener_, &QTcpServer::newConnection, this, &ServerSocket::acceptConnections);
}

bool ServerSocket::isActive() const
{
    return listener_.isListening();
}

bool ServerSocket::start()
{
    if (listener_.listen(QHostAddress::AnyIPv4, port()))
        return true;
    emit errorOccurred(socketerrors::ListenFailed(port(), listener_.serverError(), listener_.errorString()));
    return false;
}

void ServerSocket::stop()
{
    listener_.close();
}

quint16 ServerSocket::serverPort() const
{
    return listener_.serverPort();
}

void ServerSocket::acceptConnections()
{
    while (QTcpSocket* socket = listener_.nextPendingConnection())
        emit clientConnected(adopt(socket));
}

}  // namespace reversi
