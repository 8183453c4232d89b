/*
 * Words a SocketFailure for the user, choosing first by its kind and then, for listening and
 * connecting, by the socket error. Which fields of the failure are read depends on the kind: the
 * address and port for listening, the system error number for accepting, the hosts for the
 * client's side.
 */
#include "ui/SocketErrorText.h"

#include <cerrno>

namespace reversi {

QString SocketErrorText::describe(const SocketFailure& failure)
{
    // There is no default, so a compiler that warns about unhandled enumerators points to a kind
    // added later. The return after the switch covers a value that no case names.
    switch (failure.kind) {
    case SocketFailure::Kind::Listen: return listenFailed(failure);
    case SocketFailure::Kind::Accept: return acceptFailed(failure);
    case SocketFailure::Kind::EmptyHost:
        return tr("沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，"
                  "再按一次「電腦對戰(Client)」。");
    case SocketFailure::Kind::HostChangeRefused:
        // Both hosts go in through one arg call, which replaces in a single pass; chained calls
        // would take a "%2" inside the first host for a placeholder.
        return tr("已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server "
                  "結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。")
            .arg(failure.host, failure.otherHost);
    case SocketFailure::Kind::Connect: return connectFailed(failure);
    case SocketFailure::Kind::Connection:
        return tr("和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始對戰。").arg(failure.host, failure.detail);
    }
    return failure.detail;
}

QString SocketErrorText::listenFailed(const SocketFailure& failure)
{
    // Listening on all addresses leaves only the port worth naming.
    const QString place = failure.address == QHostAddress::Any
                              ? tr("連接埠 %1").arg(failure.port)
                              : tr("位址 %1 的連接埠 %2").arg(failure.address.toString()).arg(failure.port);
    const QString failed = tr("無法在%1 上等待連線：").arg(place);
    switch (failure.error) {
    case QAbstractSocket::SocketAccessError:
        return failed + tr("權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項"
                           "改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）")
                            .arg(failure.detail);
    case QAbstractSocket::AddressInUseError:
        return failed + tr("這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。"
                           "請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）")
                            .arg(failure.detail);
    case QAbstractSocket::SocketAddressNotAvailableError:
        return failed + tr("%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址"
                           "（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）")
                            .arg(failure.address.toString(), failure.detail);
    case QAbstractSocket::UnsupportedSocketOperationError:
        return failed + tr("這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填"
                           " IPv4 位址，或不用 --listen。（%2）")
                            .arg(failure.address.toString(), failure.detail);
    default: return failed + failure.detail;
    }
}

QString SocketErrorText::acceptFailed(const SocketFailure& failure)
{
    // Accepting reports a plain errno value, so its description comes from qt_error_string and not
    // from the failure's detail.
    const int error = failure.systemError;
    const QString retry = tr("稍後會自動再試，已經連上的對戰照常進行。（%1）").arg(qt_error_string(error));
    // These codes mean that file descriptors, of the process or the whole system, or memory for
    // sockets have run out.
    if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM)
        return tr("連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。").arg(failure.port) + retry;
    return tr("無法接受連接埠 %1 上的新連線。").arg(failure.port) + retry;
}

QString SocketErrorText::connectFailed(const SocketFailure& failure)
{
    // The name was not resolved, so advice about the port or the server's button would not help
    // here.
    if (failure.error == QAbstractSocket::HostNotFoundError)
        return tr("找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。").arg(failure.host, failure.detail);
    // The port is made text first so that all three values fit into the one arg call.
    return tr("無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，"
              "而且兩邊用同一個連接埠。")
        .arg(failure.host, QString::number(failure.port), failure.detail);
}

}  // namespace reversi
