#include "net/SocketConnection.h"

#include "net/SocketFailure.h"

#include <QHostAddress>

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
    partWait_.setSingleShot(true);
    partWait_.setInterval(PartWaitMs);
    partWait_.setTimerType(Qt::PreciseTimer);
    connect(&partWait_, &QTimer::timeout, this, &SocketConnection::giveUpWaiting);
    connect(socket, &QTcpSocket::readyRead, this, &SocketConnection::receive);
    connect(socket, &QTcpSocket::disconnected, this, &SocketConnection::socketClosed);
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
    return message_.hasMessage();
}

QByteArray SocketConnection::takeText()
{
    if (!message_.hasMessage())
        return {};
    const std::string text = message_.take();
    readSocket();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void SocketConnection::close()
{
    endHere();
    // Hands what is buffered to the system first, which still sends it after the close.
    socket_->flush();
    socket_->abort();
}

bool SocketConnection::closedByPartner() const
{
    return !endedHere_ && !isOpen();
}

QString SocketConnection::peerName() const
{
    const QString name = socket_->peerName();
    if (!name.isEmpty())
        return name;
    // A server that listens on IPv6 and IPv4 alike sees an IPv4 partner as ::ffff:a.b.c.d.
    const QHostAddress address = socket_->peerAddress();
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

void SocketConnection::receive()
{
    readSocket();
    if (message_.hasMessage())
        emit textWaiting();
}

// Takes the bytes that wait in the socket into the message under way, unless a message is ready:
// then they stay in the socket until it has been taken.
void SocketConnection::readSocket()
{
    if (message_.hasMessage() || socket_->bytesAvailable() == 0)
        return;
    const QByteArray read = socket_->readAll();
    message_.add(std::string_view(read.constData(), static_cast<std::size_t>(read.size())));
    // Each read starts the wait for the rest anew; once the partner has closed, nothing more comes.
    if (!message_.holdsPart())
        partWait_.stop();
    else if (isOpen())
        partWait_.start();
    else
        message_.giveUp();
}

void SocketConnection::giveUpWaiting()
{
    message_.giveUp();
    if (message_.hasMessage())
        emit textWaiting();
}

void SocketConnection::socketClosed()
{
    if (!endedHere_) {
        // The bytes that came before the close are handed on, cut short or not.
        partWait_.stop();
        readSocket();
        giveUpWaiting();
    }
    emit closed();
}

void SocketConnection::endHere()
{
    endedHere_ = true;
    partWait_.stop();
    message_ = {};
}

void SocketConnection::fail(const QString& detail)
{
    const SocketFailure failure{SocketFailure::Kind::Connection, {}, 0, peerName(), {}, socket_->error(), 0, detail};
    endHere();
    socket_->abort();
    emit failed(failure);
}

}  // namespace reversi
