#include "net/ServerSocket.h"

#include "net/SocketErrors.h"

namespace reversi {

ServerSocket::ServerSocket(QObject* parent) : SocketComponent(parent)
{
    connect(&listener_, &QTcpServer::newConnection, this, &ServerSocket::acceptConnections);
    connect(&listener_, &QTcpServer::acceptError, this, &ServerSocket::acceptFailed);
    acceptRetry_.setSingleShot(true);
    acceptRetry_.setInterval(AcceptRetryMs);
    connect(&acceptRetry_, &QTimer::timeout, &listener_, &QTcpServer::resumeAccepting);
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
    acceptRetry_.stop();
    acceptFailing_ = false;
    listener_.close();
}

quint16 ServerSocket::serverPort() const
{
    return listener_.serverPort();
}

void ServerSocket::acceptConnections()
{
    acceptFailing_ = false;
    acceptedSinceFailure_ = true;
    while (QTcpSocket* socket = listener_.nextPendingConnection())
        emit clientConnected(adopt(socket));
}

// The listener has stopped accepting; left alone it would never accept again. Once an accept has
// really failed, Qt keeps that error and reports the ordinary end of every later round of
// accepting (no connection left waiting) as the same failure. So a failure that comes after
// connections were accepted resumes accepting at once: a real one shows again at the next attempt
// and then waits for the retry.
void ServerSocket::acceptFailed(QAbstractSocket::SocketError error)
{
    if (std::exchange(acceptedSinceFailure_, false)) {
        listener_.resumeAccepting();
        return;
    }
    if (!std::exchange(acceptFailing_, true))
        emit errorOccurred(socketerrors::AcceptFailed(serverPort(), error, listener_.errorString()));
    acceptRetry_.start();
}

}  // namespace reversi
