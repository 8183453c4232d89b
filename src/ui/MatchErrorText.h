#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QObject;

namespace reversi {

class NetworkMatch;

// The words for what goes wrong in a network match: in a socket, or in what the partner sent.
class MatchErrorText {
    Q_DECLARE_TR_FUNCTIONS(MatchErrorText)

public:
    // From now on, words every failure that `match` reports and hands the text to `report`, for
    // as long as `context` lives.
    static void follow(const NetworkMatch& match, QObject* context, std::function<void(const QString&)> report);

    static QString offBoardMove(int x, int y, int boardSize);
};

}  // namespace reversi
