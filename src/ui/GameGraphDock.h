#pragma once

#include <QDockWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace reversi {

class GamePlay;
class GameReview;

// The game's course as a graph beside the board: the score after each move from Black's side (in
// discs, as judged in the background at the depth or time set here), the current move marked, and
// the moves that lost more than the threshold against the best move of their position marked as
// mistakes. A click on the graph goes to the position after that move, as the move list does.
class GameGraphDock : public QDockWidget {
    Q_OBJECT

public:
    GameGraphDock(QWidget* parent, const GamePlay& play, GameReview& review);

    double threshold() const;
    void setThreshold(double discs);
    // The depth or time each position is judged at, as the dock's boxes set it.
    void setLimits(int depth, double seconds);
    // The numbers of the moves (from 1) that lost more than the threshold.
    QList<int> mistakes() const;

signals:
    // The person chose the position after the first `point` moves.
    void pointChosen(int point);
    // mistakes() may have changed.
    void mistakesChanged();

private:
    class Graph;

    void applyLimits();

    GameReview& review_;
    Graph* graph_;
    QSpinBox* depthBox_;
    QDoubleSpinBox* secondsBox_;
    QDoubleSpinBox* thresholdBox_;
};

}  // namespace reversi
