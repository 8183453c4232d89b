/*
 * Listens for TCP clients and accepts them by its own system call, driven by a notifier on the
 * listening descriptor. Starting opens the listener and arms the notifier; an activation accepts
 * waiting clients until none is left and hands them to the base class. A failed accept switches
 * the notifier off until a timer turns it on again.
 */
#include "net/ServerSocket.h"

#include "net/SocketFailure.h"

#include <sys/socket.h>

#include <cerrno>

namespace reversi {

ServerSocket::ServerSocket(QObject* parent) : SocketComponent(parent)
{
    connect(&incoming_, &QSocketNotifier::activated, this, &ServerSocket::acceptConnections);
    acceptRetry_.setSingleShot(true);
    acceptRetry_.setInterval(AcceptRetryMs);
    connect(&acceptRetry_, &QTimer::timeout, &incoming_, [this] { incoming_.setEnabled(true); });
}

bool ServerSocket::isActive() const
{
    return listener_.isListening();
}

bool ServerSocket::start()
{
    if (!listener_.listen(listenAddress_, port())) {
        emit errorOccurred({SocketFailure::Kind::Listen, listenAddress_, port(), {}, {}, listener_.serverError(), 0,
                            listener_.errorString()});
        return false;
    }
    listener_.pauseAccepting();
    incoming_.setSocket(listener_.socketDescriptor());
    incoming_.setEnabled(true);
    return true;
}

void ServerSocket::stop()
{
    // Switched off while the descriptor is still open; a retry left pending would turn the
    // notifier on again after the close.
    incoming_.setEnabled(false);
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
    // A receiver of clientConnected may stop the server, which disables the notifier and so ends
    // this loop before the closed listener is used.
    while (incoming_.isEnabled()) {
        const auto listening = static_cast<int>(listener_.socketDescriptor());
        const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0) {
            // A connection that was given up before it was taken leaves the others waiting.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                acceptFailed(errno);
            return;
        }
        acceptFailing_ = false;
        auto* socket = new QTcpSocket;
        socket->setSocketDescriptor(descriptor);
        emit clientConnected(adopt(socket));
    }
}

// Connections go on waiting in the system's queue; they are taken once accepting works again.
void ServerSocket::acceptFailed(int systemError)
{
    // Waiting connections keep the descriptor readable, so an enabled notifier would fire again at
    // once.
    incoming_.setEnabled(false);
    if (!std::exchange(acceptFailing_, true))
        emit errorOccurred({SocketFailure::Kind::Accept, {}, serverPort(), {}, {}, {}, systemError, {}});
    acceptRetry_.start();
}

}  // namespace reversi
