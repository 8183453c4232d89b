#pragma once

#include "board/Board.h"
#include "engine/ComputerTurn.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace reversi {

class BoardImage;
class Platform;
class SpinEdit;

// The program's one window: the board picture on the left, the controls on the right, the status
// line in the caption. It owns the board model; the side to move is the text of ComboBox1.
//
// A move (the person's move with the computer's answer, a computer turn) owns the board, the board
// size and the side selector from its start to its end. Meanwhile the window still repaints and
// updates its caption, but holds off input that could act on them: the buttons and the selector
// are disabled, and presses on the board are ignored under a busy cursor.
class TForm1 : public QWidget, private TurnHost {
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

signals:
    // The caption, the program's status line, has changed.
    void statusChanged(const QString& status);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class MoveScope;

    void createControls();
    void setTabOrder();
    void beginMove();
    void endMove();
    void setMoveInputEnabled(bool enabled);
    void ComputerMove(int& x, int& y);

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

    Platform& platform_;
    BoardModel model_;
    bool shown_ = false;
    bool moveRunning_ = false;
    bool closing_ = false;
};

}  // namespace reversi
