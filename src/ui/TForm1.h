#pragma once

#include "board/Board.h"
#include "net/MatchHandler.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace reversi {

class BoardImage;
class ClientSocket;
class Platform;
class ServerSocket;
class SocketConnection;
class SpinEdit;

// The program's one window: the board picture on the left, the controls on the right, the status
// line in the caption. It owns the board model; the side to move is the text of ComboBox1.
//
// A move (the person's move with the computer's answer, a computer turn, or a received message
// with its reply) owns the board, the board size and the side selector from its start to its end.
// Meanwhile the window still repaints and updates its caption, but holds off input that could act
// on them: the buttons and the selector are disabled, presses on the board are ignored under a busy
// cursor, and socket events wait, in the order they came, until the move has ended.
class TForm1 : public QWidget, private MatchHost {
    Q_OBJECT

public:
    static constexpr QSize ClientSize{722, 510};
    static constexpr QSize PictureSize{500, 500};

    explicit TForm1(Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    BoardModel& boardModel() { return model_; }
    const BoardModel& boardModel() const { return model_; }
    // Whether a move is running, with input held off.
    bool moveRunning() const { return moveRunning_; }

    void NewBoard();
    void DrawGrid();
    void DrawBoard();

    void FormCreate();
    void FormShow();
    void BitBtn1Click();
    void Image1MouseDown(Qt::MouseButton button, int X, int Y);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void ClientSocket1Connect();
    void ServerSocket1ClientConnect(const std::shared_ptr<SocketConnection>& socket);
    void ClientSocket1Read(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text);
    void ServerSocket1ClientRead(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text);

    // The controls, named after their kind with a number.
    BoardImage* Image1;
    QLabel* Label1;
    SpinEdit* SpinEdit1;
    QPushButton* BitBtn1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* BitBtn2;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn3;
    QLabel* Label3;
    SpinEdit* SpinEdit2;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLabel* Label5;
    ClientSocket* ClientSocket1;
    ServerSocket* ServerSocket1;

signals:
    // The caption, the program's status line, has changed.
    void statusChanged(const QString& status);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class MoveScope;
    using ReadHandling = void (MatchHandler::*)(std::string_view text, Connection& socket);

    void createControls();
    void setTabOrder();
    void beginMove();
    void endMove();
    void setMoveInputEnabled(bool enabled);
    void handleReceived(ReadHandling handling, Connection& socket, const QByteArray& text);
    void whenIdle(std::function<void()> event);
    void runHeldEvents();
    void reportErrors(const std::function<void()>& handling);
    void showError(const QString& text);
    void ComputerAnswers();

    // What the computer's turn and its search use of the window.
    int depthSetting() override;
    bool traceOn() override;
    void showStatus(std::string_view big5) override;
    void drawBoard() override;
    void processPendingEvents() override;
    bool stopRequested() override;
    std::string sideText() override;
    void setSideText(std::string_view big5) override;
    void showEvaluation(std::string_view big5) override;
    void pause(int milliseconds) override;
    void setBoardSizeSetting(int size) override;
    void newBoard() override;

    Platform& platform_;
    BoardModel model_;
    MatchHandler handler_{model_, *this};
    // Socket events that came while a move ran, in their order.
    std::deque<std::function<void()>> heldEvents_;
    bool shown_ = false;
    bool moveRunning_ = false;
    bool runningHeldEvents_ = false;
    bool closing_ = false;
};

}  // namespace reversi
