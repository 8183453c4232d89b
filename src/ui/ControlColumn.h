#pragma once

#include "board/MoveScore.h"
#include "board/Side.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace reversi {

class ClampingSpinBox;
class Game;
class GamePlay;
class NetworkControls;
class Platform;

// The column of controls beside the board: the board size and the new-board button, the side to
// move, the depth, the computer's move, its evaluation, the trace, PASS and the network match's
// controls, each at the place it has always had. The depth and the trace go to the game play as
// they change; the buttons' presses are reported.
class ControlColumn : public QWidget {
    Q_OBJECT

public:
    ControlColumn(GamePlay& play, Platform& platform);

    // How wide the column needs to be for its controls.
    int neededWidth() const;
    ClampingSpinBox* sizeBox() const { return sizeBox_; }
    ClampingSpinBox* depthBox() const { return depthBox_; }
    QCheckBox* traceBox() const { return traceBox_; }
    NetworkControls* network() const { return network_; }
    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

    // The selector names `side`; a text the person typed gives way to it.
    void showSide(Side side);
    // The evaluation display: the score of the computer's last move up to the game's current
    // point, or of the move just chosen.
    void showLastEvaluation(const Game& game);
    void showEvaluation(const MoveScore& score);
    // Every control is offered exactly when it can act on the game as `play` has it now.
    void update(const GamePlay& play);

signals:
    void newBoardClicked();
    void computerMoveClicked();
    void passClicked();

private:
    void onSideTextEdited(const QString& text);
    void showEvaluationText(const QString& text);

    GamePlay& play_;
    QLabel* sizeLabel_;
    ClampingSpinBox* sizeBox_;
    QPushButton* newBoardButton_;
    QLabel* sideLabel_;
    QComboBox* sideBox_;
    QLabel* depthLabel_;
    ClampingSpinBox* depthBox_;
    QPushButton* computerMoveButton_;
    QLabel* evaluationLabel_;
    QCheckBox* traceBox_;
    QPushButton* passButton_;
    NetworkControls* network_;
};

}  // namespace reversi
