#pragma once

#include <QCoreApplication>

class QWidget;

namespace reversi {

class GamePlay;
class Platform;

// The dialogs of the menus: how long the computer thinks per move, from how many empty cells it
// plays a perfect endgame, and the About box.
class GameDialogs {
    Q_DECLARE_TR_FUNCTIONS(GameDialogs)

public:
    static void askTimePerMove(QWidget& window, Platform& platform, GamePlay& play);
    static void askExactEndgame(QWidget& window, Platform& platform, GamePlay& play);
    static void showAbout(QWidget& window, Platform& platform);
};

}  // namespace reversi
