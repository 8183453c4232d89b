#pragma once

#include "net/SocketFailure.h"

#include <QCoreApplication>
#include <QString>

namespace reversi {

// The words for what went wrong in a socket component: what failed, what to do about it, and the
// system's own description after it.
class SocketErrorText {
    Q_DECLARE_TR_FUNCTIONS(SocketErrorText)

public:
    static QString describe(const SocketFailure& failure);

private:
    static QString listenFailed(const SocketFailure& failure);
    static QString acceptFailed(const SocketFailure& failure);
    static QString connectFailed(const SocketFailure& failure);
};

}  // namespace reversi
