#pragma once

#include "board/Board.h"

#include <QObject>
#include <QPoint>

#include <vector>

namespace reversi {

class BoardView;
class GameMenus;
class GamePlay;
struct BoardCells;
struct BoardMarks;
struct CellValue;

// Paints the game's board on the board view: the stones, and over them the marks the person asked
// for (the legal moves and the last move from the View menu, the hint) and the analysis's values;
// and hands the view the same board, cell by cell, for a screen reader.
class BoardPainter : public QObject {
    Q_OBJECT

public:
    BoardPainter(const GamePlay& play, const GameMenus& menus, BoardView& view, QObject* parent);

    // The board as the game holds it, with its marks while no move runs.
    void paintBoard();
    // `board`, which may be a position passed in the middle of a move, with or without the marks.
    void paintPosition(const BoardModel& board, bool withMarks);

private:
    BoardMarks marks() const;
    BoardCells cells() const;
    std::vector<QPoint> legalCells() const;
    QPoint lastMove() const;
    std::vector<CellValue> analysisValues() const;

    const GamePlay& play_;
    const GameMenus& menus_;
    BoardView& view_;
};

}  // namespace reversi
