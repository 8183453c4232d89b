#pragma once

#include <QObject>

class QDockWidget;
class QMainWindow;

namespace reversi {

class ControlColumn;
class GameGraphDock;
class GameMenus;
class GamePlay;
class GameReview;
class Settings;

// The window's settings and its place and size on the screen. The settings set the window's
// controls, menus and docks as it is built and are saved from them as it closes. On its first show
// the window fits its screen and stands where it stood last time; the move list and the game graph
// open as wide as the person left them. Without settings the window starts from the defaults and remembers nothing.
class WindowSettings : public QObject {
    Q_OBJECT

public:
    WindowSettings(QMainWindow& window, Settings* settings, GamePlay& play, ControlColumn& controls,
                   GameMenus& menus, QDockWidget& moveList, GameGraphDock& graph, GameReview& review);

    void load();
    void save();
    // A window larger than its screen (a high scale factor on a small screen) shrinks to fit it, as
    // far as its content allows.
    void fitScreen();
    // Where the window stood last time, when that is still on a screen; otherwise the middle of
    // the screen.
    void placeOnScreen();

private:
    void onDockShown(QDockWidget& dock, int& leftWidth, bool visible);

    QMainWindow& window_;
    Settings* settings_;
    GamePlay& play_;
    ControlColumn& controls_;
    GameMenus& menus_;
    QDockWidget& moveList_;
    GameGraphDock& graph_;
    GameReview& review_;
    // The docks' widths as the person left them.
    int moveListWidth_ = 0;
    int graphWidth_ = 0;
};

}  // namespace reversi
