#pragma once

#include "board/BoardText.h"
#include "net/ClientSocket.h"
#include "net/ServerSocket.h"
#include "ui/SpinEdit.h"
#include "ui/TForm1.h"
#include "FakePlatform.h"

#include <QByteArray>
#include <QLineEdit>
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
    TForm1 form{platform};

    explicit BasicWindow(int depth)
    {
        form.SpinEdit2->setValue(depth);
        form.show();
    }

    std::string board() const { return FormatBoardText(form.boardModel()); }

    // Presses the server button; the port listened on.
    quint16 startServer()
    {
        form.ServerSocket1->setPort(0);
        form.BitBtn4Click();
        return form.ServerSocket1->serverPort();
    }

    // Presses the client button with `host` in the address box.
    void startClient(quint16 port, const QString& host = QStringLiteral("127.0.0.1"))
    {
        form.ClientSocket1->setPort(port);
        form.Edit1->setText(host);
        form.BitBtn5Click();
    }
};

using Window = BasicWindow<>;

}  // namespace reversi::testing
