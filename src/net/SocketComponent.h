#pragma once

#include "net/SocketConnection.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace reversi {

// What the server and the client socket share: the port, the open connections, the delivery of
// the messages that arrive on them, the partners that leave and the reports of what fails.
class SocketComponent : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 1000;

    quint16 port() const { return port_; }
    // Used from the next start on.
    void setPort(quint16 port) { port_ = port; }

    virtual bool isActive() const = 0;
    // Some connection is open.
    bool isConnected() const { return hasOpenConnection(); }
    // true starts the component, false stops it and closes its connections without a report.
    // The current value does nothing. Answers false when starting was refused, with a report.
    bool setActive(bool active);

signals:
    // One message that arrived on `connection`, joined from however many reads it came in, or
    // the part of one that came before a second without bytes or before the partner closed. Not
    // emitted again while a receiver of it runs, even when that receiver lets events run:
    // messages that arrive meanwhile come afterwards, from the event loop. The connection stays a
    // live object for as long as a receiver holds the pointer, whatever happens to it meanwhile.
    void textArrived(const std::shared_ptr<reversi::SocketConnection>& connection, const QByteArray& bytes);
    // The partner closed `connection`, or the server it was connected to stopped: the ordinary
    // end of a match, which is not an error. Comes after the last text that arrived on it; never
    // for a connection that this side closed or that failed.
    void partnerLeft(const std::shared_ptr<reversi::SocketConnection>& connection);
    // Something failed; the window tells the person what and what to do.
    void errorOccurred(const reversi::SocketFailure& failure);

protected:
    explicit SocketComponent(QObject* parent);

    virtual bool start() = 0;
    // Stops what start() began; the connections are closed apart.
    virtual void stop() = 0;

    // Takes over a connected socket: its bytes are delivered, its failures reported, and it is
    // let go once closed.
    std::shared_ptr<SocketConnection> adopt(QTcpSocket* socket);
    bool hasOpenConnection() const;

private:
    void deliver(const std::shared_ptr<SocketConnection>& connection);
    void deliverWaitingText();
    void letGo(const std::shared_ptr<SocketConnection>& connection);

    quint16 port_ = DefaultPort;
    std::vector<std::shared_ptr<SocketConnection>> connections_;
    bool delivering_ = false;
};

}  // namespace reversi
