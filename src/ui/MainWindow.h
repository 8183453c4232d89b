#pragma once

#include "board/Game.h"
#include "board/Ggf.h"
#include "net/MatchHandler.h"

#include <QMainWindow>
#include <QDateTime>
#include <QHostAddress>
#include <QPoint>

#include <deque>
#include <optional>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace reversi {

class BoardView;
class ClampingSpinBox;
class ClientSocket;
class GameStatusBar;
class MoveListDock;
class Platform;
class ServerSocket;
class Settings;
class SocketConnection;
struct BoardMarks;

// The program's one window: the board picture on the left, the controls on the right, the status
// line in the caption, with a menu bar above and a status bar below. It owns the game; the side
// selector shows the game's side to move.
//
// A move (the person's move with the computer's answer, a computer turn, or a received message
// with its reply) owns the board, the board size and the side to move from its start to its end.
// Meanwhile the window still repaints and updates its caption, but holds off input that could act
// on them: the buttons and the selector are disabled, presses on the board are ignored under a busy
// cursor, and socket events wait, in the order they came, until the move has ended.
class MainWindow : public QMainWindow, private MatchHost {
    Q_OBJECT

public:
    // The design's window: the board picture and the control panel, laid out in pixels.
    static constexpr QSize PanelSize{722, 510};
    static constexpr QSize PictureSize{500, 500};

    // With `settings`, the window starts from what they remember and remembers what it is left
    // with; without, it starts from the defaults and remembers nothing.
    explicit MainWindow(Platform& platform, Settings* settings = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Game& game() const { return game_; }
    // Whether a move is running, with input held off.
    bool moveRunning() const { return moveRunning_; }

    // What the command line sets up before the window is used.
    void setPort(quint16 port);
    quint16 port() const;
    void setDepth(int depth);
    int depth() const;
    // Thinking time per move (0: the depth box decides), the perfect endgame's empty cells (0: none)
    // and the threads of the search (0: every core), as the menu or the command line sets them.
    void setSecondsPerMove(double seconds);
    void setExactEmpties(int empties);
    void setThreads(int threads);
    // A new board of `size`, as typing the size and pressing the new-board button does.
    void startNewBoardOfSize(int size);
    // Where the server listens from its next start on.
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
    // The tags a record of the game in play carries: the program, the date it began, its players.
    RecordTags recordTags() const;

signals:
    // The caption, the program's status line, has changed: to a status, or to the progress of the
    // computer's thinking.
    void statusChanged(const QString& status);
    void progressChanged(const QString& caption);
    // The game in play has changed, or another game has taken its place.
    void gameUpdated();
    void newGameStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class MoveScope;
    using ReadHandling = void (MatchHandler::*)(std::string_view text, Connection& socket);

    void createControls();
    void createMenus();
    void setTabOrder();
    void bindEvents();
    void onFirstShow();
    void loadSettings();
    void saveSettings();
    void placeOnScreen();

    void onNewBoardClicked();
    void onBoardPressed(Qt::MouseButton button, int x, int y);
    void playCell(int x, int y);
    void onComputerMoveClicked();
    void onPassClicked();
    void onServerClicked();
    void onClientClicked();
    void onSideTextEdited(const QString& text);
    void onUndo();
    void onRedo();
    void onHint();
    void onTimePerMove();
    void onExactEndgame();
    void onAbout();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onCopyGame();
    void onPasteGame();
    void onPointChosen(int point);
    bool saveGameTo(const QString& path);
    bool mayDropLaterMoves();
    void beginNewGame();
    QString playerNames(char colour) const;
    QString computerName() const;
    void onConnectedToServer();
    void onClientAccepted(const std::shared_ptr<SocketConnection>& socket);
    void onClientReceived(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text);
    void onServerReceived(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text);

    void startNewBoard();
    void redrawBoard();
    void paintBoard();
    BoardMarks marks() const;
    void computerAnswers();
    void showPosition();
    void showLastEvaluation();
    void showEvaluationText(const QString& text);
    void widenPanelFor(const QWidget* control);
    void updateActions();
    bool matchInProgress() const;
    void setStatus(const QString& status);
    QString sideName(Side side) const;

    void beginMove();
    void endMove();
    void sendPersonsMove(char colour, int x, int y);
    void onPartnerLeft();
    void handleReceived(ReadHandling handling, const std::shared_ptr<SocketConnection>& socket, const QByteArray& text);
    void whenIdle(std::function<void()> event);
    void runHeldEvents();
    void reportErrors(const std::function<void()>& handling);
    void showError(const QString& text);

    // What the computer's turn, its search and the network roles use of the window.
    int depthSetting() override;
    bool traceOn() override;
    void showProgress(int percent) override;
    void showTrial(const BoardModel& model) override;
    void stillSearching() override;
    void drawBoard() override;
    void processPendingEvents() override;
    bool stopRequested() override;
    void showSearchDepth(int depth) override;
    ComputerSettings computerSettings() override;
    void showEvaluation(const MoveScore& score) override;
    void showResult(char result) override;
    void showTurn(Side side) override;
    void showThinking() override;
    void showPass(Side side) override;
    void gameChanged() override;
    void pause(int milliseconds) override;
    void setBoardSizeSetting(int size) override;
    void newBoard() override;
    std::string initSideText() override;
    void showClientConnected() override;
    void showConnectedToServer() override;
    void showShallowChoice() override;
    bool personPlays() override;
    void awaitPersonsMove() override;

    Platform& platform_;
    Settings* settings_;
    Game game_;
    MatchHandler handler_{game_, *this};
    // The computer's suggestion for the position on the board, until the game changes.
    std::optional<QPoint> hint_;
    // When the game in play began, for its record.
    QDateTime gameStarted_;
    // The file the game was opened from or last saved to.
    QString gameFile_;
    // The current point was chosen in the move list: a move there drops the later ones.
    bool browsing_ = false;
    // The partner of the last network match, for the record.
    QString partnerAddress_;
    // The connection whose message is being handled, and the one the person's move goes to while
    // they are to reply in a match they play.
    std::shared_ptr<SocketConnection> handlingConnection_;
    std::shared_ptr<SocketConnection> personsReplyTo_;

    BoardView* boardView_;
    QLabel* boardSizeLabel_;
    ClampingSpinBox* boardSizeBox_;
    QPushButton* newBoardButton_;
    QLabel* sideLabel_;
    QComboBox* sideBox_;
    QLabel* depthLabel_;
    ClampingSpinBox* depthBox_;
    QPushButton* computerMoveButton_;
    QLabel* evaluationLabel_;
    QCheckBox* traceBox_;
    QPushButton* passButton_;
    QPushButton* serverButton_;
    QLabel* partnerAddressLabel_;
    QLineEdit* partnerAddressBox_;
    QPushButton* clientButton_;
    ClientSocket* clientSocket_;
    ServerSocket* serverSocket_;
    GameStatusBar* statusBar_;
    MoveListDock* moveList_;

    QAction* newBoardAction_;
    QAction* openAction_;
    QAction* saveAction_;
    QAction* saveAsAction_;
    QAction* copyAction_;
    QAction* pasteAction_;
    QAction* undoAction_;
    QAction* redoAction_;
    QAction* hintAction_;
    QAction* timePerMoveAction_;
    QAction* exactEndgameAction_;
    QAction* personPlaysAction_;
    QAction* legalMovesAction_;
    QAction* lastMoveAction_;

    ComputerSettings computer_;
    // The depth the search thinking by time has reached in the running move; 0 otherwise.
    int searchDepth_ = 0;

    // Socket events that came while a move ran, in their order.
    std::deque<std::function<void()>> heldEvents_;
    bool shown_ = false;
    bool moveRunning_ = false;
    bool runningHeldEvents_ = false;
    bool closing_ = false;
};

}  // namespace reversi
