#pragma once

#include "board/Game.h"

#include <QDockWidget>

class QListWidget;

namespace reversi {

// The move list beside the board: the start and every move of the game, numbered, each a cell
// in the notation of game records or a pass, the current point highlighted. Choosing a row asks
// for the position after that move.
class MoveListDock : public QDockWidget {
    Q_OBJECT

public:
    explicit MoveListDock(QWidget* parent);

    // Shows the moves of `game` and its current point.
    void showGame(const Game& game);

    // How wide the rows of the longest game on the largest board are, in the window's language;
    // the list is never narrower.
    int rowsWidth() const;

signals:
    // The person chose the position after the first `point` moves.
    void pointChosen(int point);

private:
    QString moveText(int number, const Move& move) const;

    QListWidget* list_;
};

}  // namespace reversi
