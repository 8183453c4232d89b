#include "net/SocketConnection.h"

#include "net/SocketErrors.h"

namespace reversi {

namespace {

// A message is a few dozen bytes. Past this much unread, the socket stops taking bytes from the
// system until they are read, so a partner that floods the connection cannot fill the memory.
constexpr qint64 MaxUnreadBytes = 64 * 1024;

}  // namespace

void DeleteSocketLater::operator()(QTcpSocket* socket) const
{
    socket->disconnect();
    socket->deleteLater();
}

SocketConnection::SocketConnection(QTcpSocket* socket) : socket_(socket)
{
    // An accepted socket starts as a child of its listener; it must live as long as this object.
    socket_->setParent(nullptr);
    socket_->setReadBufferSize(MaxUnreadBytes);
    connect(socket, &QTcpSocket::readyRead, this, &SocketConnection::textWaiting);
    connect(socket, &QTcpSocket::disconnected, this, &SocketConnection::closed);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A partner that closes or drops the connection is the ordinary end of a match.
        if (error != QAbstractSocket::RemoteHostClosedError)
            fail(socket_->errorString());
    });
}

void SocketConnection::sendText(std::string_view bytes)
{
    if (!isOpen())
        return;
    const auto size = static_cast<qint64>(bytes.size());
    if (socket_->write(bytes.data(), size) != size)
        fail(socket_->errorString());
}

bool SocketConnection::isOpen() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

bool SocketConnection::hasWaitingText() const
{
    return socket_->bytesAvailable() > 0;
}

QByteArray SocketConnection::takeText()
{
    return socket_->readAll();
}

void SocketConnection::close()
{
    // Hands what is buffered to the system first, which still sends it after the close.
    socket_->flush();
    socket_->abort();
}

QString SocketConnection::peerName() const
{
    const QString name = socket_->peerName();
    return name.isEmpty() ? socket_->peerAddress().toString() : name;
}

void SocketConnection::fail(const QString& detail)
{
    const QString message = socketerrors::ConnectionFailed(peerName(), detail);
    socket_->abort();
    emit failed(message);
}

}  // namespace reversi
