#pragma once

#include "net/ClientSocket.h"
#include "net/ServerSocket.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <QByteArray>
#include <QStringList>

#include <string>
#include <string_view>

// What the window-level tests of network matches share.
namespace reversi::testing {

// The captions of a decided board.
inline const QStringList Results{QStringLiteral("黑勝"), QStringLiteral("白勝"), QStringLiteral("平手")};

inline QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// A shown window searching at `depth`, its sockets on ports the system picks. The fake platform
// has no pauses and records its boxes; the real one shows them.
template <class PlatformType = FakePlatform>
struct BasicWindow {
    PlatformType platform;
    MainWindow window{platform};
    WindowDriver driver{window};

    explicit BasicWindow(int depth)
    {
        driver.setDepth(depth);
        window.show();
    }

    std::string board() const { return driver.board(); }
    ServerSocket* serverSocket() const { return driver.control<ServerSocket>("serverSocket"); }
    ClientSocket* clientSocket() const { return driver.control<ClientSocket>("clientSocket"); }

    // Presses the server button; the port listened on.
    quint16 startServer()
    {
        window.setPort(0);
        driver.pressServer();
        return window.serverPort();
    }

    // Presses the client button with `host` in the address box.
    void startClient(quint16 port, const QString& host = QStringLiteral("127.0.0.1"))
    {
        window.setPort(port);
        driver.typeAddress(host);
        driver.pressClient();
    }
};

using Window = BasicWindow<>;

}  // namespace reversi::testing
