/*
 * Maps each kind of socket failure to a sentence for the person. The functions keep no state: they
 * fill the place or host and the given detail into fixed text and return it. The listening and
 * accepting reports join an opening to a cause chosen by error code, and an error without wording
 * of its own falls back to a general form.
 */
#include "net/SocketErrors.h"

#include <cerrno>

namespace reversi::socketerrors {

namespace {

QString ListenPlace(const QHostAddress& address, quint16 port)
{
    if (address == QHostAddress::Any)
        return QStringLiteral("連接埠 %1").arg(port);
    // Both values go into one arg() call, which replaces the markers in a single pass. Chained
    // calls would take the %2 of a scoped address such as fe80::1%2 for the port's marker.
    return QStringLiteral("位址 %1 的連接埠 %2").arg(address.toString(), QString::number(port));
}

}  // namespace

QString ListenFailed(const QHostAddress& address, quint16 port, QAbstractSocket::SocketError error,
                     const QString& detail)
{
    // Port 80 on every address gives 連接埠 80 here, with no address. The cause is appended after its
    // own arg() has run, so a percent sign in this part is never read as a marker.
    const QString failed = QStringLiteral("無法在%1 上等待連線：").arg(ListenPlace(address, port));
    switch (error) {
    case QAbstractSocket::SocketAccessError:
        return failed + QStringLiteral("權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項"
                                       "改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）")
                            .arg(detail);
    case QAbstractSocket::AddressInUseError:
        return failed + QStringLiteral("這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。"
                                       "請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）")
                            .arg(detail);
    case QAbstractSocket::SocketAddressNotAvailableError:
        return failed + QStringLiteral("%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址"
                                       "（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）")
                            .arg(address.toString(), detail);
    case QAbstractSocket::UnsupportedSocketOperationError:
        return failed + QStringLiteral("這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填"
                                       " IPv4 位址，或不用 --listen。（%2）")
                            .arg(address.toString(), detail);
    default:
        return failed + detail;
    }
}

QString AcceptFailed(quint16 port, int systemError)
{
    const QString retry = QStringLiteral("稍後會自動再試，已經連上的對戰照常進行。（%1）").arg(qt_error_string(systemError));
    // Descriptors or memory have run out: EMFILE is the limit of this process, ENFILE that of the
    // whole system.
    if (systemError == EMFILE || systemError == ENFILE || systemError == ENOBUFS || systemError == ENOMEM)
        return QStringLiteral("連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。").arg(port) + retry;
    return QStringLiteral("無法接受連接埠 %1 上的新連線。").arg(port) + retry;
}

QString EmptyHost()
{
    return QStringLiteral("沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，"
                          "再按一次「電腦對戰(Client)」。");
}

QString HostChangeRefused(const QString& currentHost, const QString& requestedHost)
{
    return QStringLiteral("已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server "
                          "結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。")
        .arg(currentHost, requestedHost);
}

QString ConnectFailed(const QString& host, quint16 port, QAbstractSocket::SocketError error,
                      const QString& detail)
{
    // A failed name lookup never reached a port, so the port is left out.
    if (error == QAbstractSocket::HostNotFoundError)
        return QStringLiteral("找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。").arg(host, detail);
    return QStringLiteral("無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，"
                          "而且兩邊用同一個連接埠。")
        .arg(host, QString::number(port), detail);
}

QString ConnectionFailed(const QString& peer, const QString& detail)
{
    return QStringLiteral("和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始電腦對戰。").arg(peer, detail);
}

}  // namespace reversi::socketerrors
