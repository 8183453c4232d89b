#pragma once

#include "board/Board.h"
#include "board/Side.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;

namespace reversi {

class BoardView;

// Edit → Set up position: a board of the size in play on which each click puts the colour of the
// palette (or, by default, goes on from empty to black to white to empty), the side to move, and
// the start of a game from there. A position from which the rules cannot play (neither side has a
// legal move) is explained, and the game does not start until it is mended.
class PositionEditor : public QDialog {
    Q_OBJECT

public:
    PositionEditor(QWidget* parent, const BoardModel& start, Side toMove);

    const BoardModel& position() const { return position_; }
    Side sideToMove() const;
    // What the person puts on a cell they click.
    enum class Brush { Cycle, Black, White, Empty };
    void setBrush(Brush brush);
    // The cell (x, y) takes what the brush puts there.
    void paintCell(int x, int y);

    // Why the rules cannot play from the position, or nothing when they can.
    static QString problemWith(const BoardModel& position);

    // Starts the game, unless the rules cannot play from the position.
    void accept() override;

signals:
    // The person started a game from `position` with `toMove` to move.
    void startChosen(const reversi::BoardModel& position, reversi::Side toMove);

private:
    void clearBoard();
    void paint();
    void explain();

    BoardModel position_;
    BoardView* board_;
    QButtonGroup* brushes_;
    QComboBox* sideBox_;
    QLabel* note_;
};

}  // namespace reversi
