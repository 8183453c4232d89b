#pragma once

#include "board/Game.h"
#include "board/Ggf.h"
#include "engine/SearchLimits.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>


namespace reversi {

class BoardPainter;
class BoardView;
class ControlColumn;
class GameFileCommands;
class GameGraphDock;
class GameReview;
class GameMenus;
class GamePlay;
class GameStatusBar;
class MoveListDock;
class Platform;
class Settings;
class StatusCaption;
class WindowSettings;

// The program's one window: the board picture on the left, the controls on the right, the status
// line in its caption, with a menu bar above and a status bar below. The game play behind it owns
// the game: the window sends it the person's intents and shows what it reports. While a move
// runs, the window still repaints and updates its caption, but greys the controls that could act
// on the game and shows a busy cursor over the board.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:

    // With `settings`, the window starts from what they remember and remembers what it is left
    // with; without, it starts from the defaults and remembers nothing.
    explicit MainWindow(Platform& platform, Settings* settings = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    GamePlay& gamePlay() { return *play_; }
    const Game& game() const;
    const StatusCaption& caption() const { return *caption_; }
    // Whether a move is running, with input held off.
    bool moveRunning() const;

    // What the command line sets up before the window is used.
    void setPort(quint16 port);
    quint16 port() const;
    void setDepth(int depth);
    int depth() const;
    void setSecondsPerMove(double seconds);
    void setExactEmpties(int empties);
    void setThreads(int threads);
    void setStrength(Strength strength);
    // A new board of `size`, as typing the size and pressing the new-board button does.
    void startNewBoardOfSize(int size);
    void setListenAddress(const QHostAddress& address);
    // The server and client buttons, the client with `host` in the address box.
    void startServer();
    void startClient(const QString& host);
    // The port the server listens on (the system's choice when the port was 0); 0 when it does not.
    quint16 serverPort() const;

    // Replaces the game in play with `game`, at its current point, and shows it.
    void showGame(const Game& game);
    // Opens the game record at `path` as Game → Open does; on failure says why in the error display
    // and leaves the game in play. Answers whether it opened.
    bool openGame(const QString& path);
    // The tags a record of the game in play carries.
    RecordTags recordTags() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void setTabOrder();
    void bindControls();
    void bindMenus();
    void followGamePlay();

    void onNewBoardClicked();
    void onBoardPressed(Qt::MouseButton button, int x, int y);
    void playCell(int x, int y);
    void onComputerMoveClicked();
    void onPassClicked();
    void onPointChosen(int point);
    void onSetUpPosition();
    // Runs `move` now, or, where it would drop the moves after a position chosen in the move
    // list, once the person has agreed to that and the game is still as it was.
    void whenLaterMovesMayGo(std::function<void()> move);
    // Runs `action`, which drops the game in play, now, or, where the game has moves that no file
    // holds, once the person has agreed to drop them and the game is still as it was.
    void whenUnsavedMayGo(std::function<void()> action);
    // Asks `question`, holding the partner's messages meanwhile, and runs `agreed` on a yes while
    // the game is as it was when asked.
    void askFirst(const QString& question, std::function<void()> agreed);

    void onGameChanged();
    void onPointChanged();
    void onMoveStarted();
    void onMoveEnded();
    void updateActions();

    Platform& platform_;
    Settings* settings_;
    GamePlay* play_;
    StatusCaption* caption_;

    ControlColumn* controls_;
    BoardView* boardView_;
    GameStatusBar* statusBar_;
    MoveListDock* moveList_;
    GameReview* review_;
    GameGraphDock* graph_;
    std::unique_ptr<GameMenus> menus_;
    GameFileCommands* files_;
    BoardPainter* painter_;
    WindowSettings* windowSettings_;

    // Where the keyboard focus stood when the running move began; it goes back there after.
    QPointer<QWidget> focusBeforeMove_;
    // The person agreed to close the window, unsaved game and all.
    bool closeAgreed_ = false;
    bool shown_ = false;
};

}  // namespace reversi
