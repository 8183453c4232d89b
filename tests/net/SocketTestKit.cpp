/*
 * Lets a test act as peer and server in one thread by running Qt's event loop while it waits, with
 * WaitMs as the limit of each single wait.
 */
#include "SocketTestKit.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

namespace reversi::testing {

std::unique_ptr<QTcpSocket> ConnectedPeer(quint16 port, const QHostAddress& address)
{
    auto socket = std::make_unique<QTcpSocket>();
    QEventLoop settled;
    QObject::connect(socket.get(), &QTcpSocket::connected, &settled, &QEventLoop::quit);
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &settled, &QEventLoop::quit);
    QTimer::singleShot(WaitMs, &settled, &QEventLoop::quit);
    socket->connectToHost(address, port);
    // The attempt may settle inside connectToHost(). A quit() before exec() has no effect, so the
    // loop would then run until the timer.
    if (socket->state() != QAbstractSocket::UnconnectedState && socket->state() != QAbstractSocket::ConnectedState)
        settled.exec();
    if (socket->state() != QAbstractSocket::ConnectedState)
        return nullptr;
    return socket;
}

QByteArray Receive(QTcpSocket& socket, qsizetype count)
{
    QSignalSpy arrived(&socket, &QTcpSocket::readyRead);
    // Each arrival starts a new wait, so WaitMs limits the gap between reads, not the total.
    while (socket.bytesAvailable() < count && arrived.wait(WaitMs)) {
    }
    return socket.read(count);
}

std::shared_ptr<SocketConnection> ConnectionOf(const QList<QVariant>& arguments)
{
    return arguments.at(0).value<std::shared_ptr<SocketConnection>>();
}

bool WaitForCount(QSignalSpy& spy, qsizetype count)
{
    while (spy.size() < count) {
        if (!spy.wait(WaitMs))
            return false;
    }
    return true;
}

quint16 DeadPort()
{
    // Port 0 lets the system choose a free port; the probe stops listening when it is destroyed on
    // return.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace reversi::testing
