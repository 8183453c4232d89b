#include "ui/MatchErrorText.h"

#include "play/NetworkMatch.h"
#include "ui/Big5.h"
#include "ui/SocketErrorText.h"

namespace reversi {

void MatchErrorText::follow(const NetworkMatch& match, QObject* context, std::function<void(const QString&)> report)
{
    QObject::connect(&match, &NetworkMatch::socketFailed, context,
                     [report](const SocketFailure& failure) { report(SocketErrorText::describe(failure)); });
    // The error text of a number that does not convert is the partner's own bytes in Big5.
    QObject::connect(&match, &NetworkMatch::unreadableNumber, context,
                     [report](const std::string& text) { report(FromBig5(text)); });
    QObject::connect(&match, &NetworkMatch::offBoardMove, context,
                     [report](int x, int y, int boardSize) { report(offBoardMove(x, y, boardSize)); });
}

QString MatchErrorText::offBoardMove(int x, int y, int boardSize)
{
    return tr("對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。")
        .arg(x)
        .arg(y)
        .arg(boardSize);
}

}  // namespace reversi
