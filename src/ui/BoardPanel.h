#pragma once

#include <QWidget>

class QScrollArea;

namespace reversi {

class BoardView;

// The window's central area: the board picture at the left, the largest square the area holds
// beside the column of controls, and that column at its right. At its starting size, 722 x 510,
// the board is 500 x 500 and every control stands where it always has; a larger area grows the
// board (and gives the column what is left over), a smaller one shrinks it down to MinBoardSide,
// and the column scrolls where the area is lower than the controls.
class BoardPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize StartSize{722, 510};
    static constexpr int StartBoardSide = 500;
    static constexpr int MinBoardSide = 240;
    // Between the panel's edges and the board.
    static constexpr int Margin = 10;

    // Where the column stands in the panel of the starting size: its controls are placed as they
    // stood there, less this.
    static constexpr int ColumnLeft = StartBoardSide + 2 * Margin;

    // Takes `column`, the controls; `columnWidth`: how wide they need it, at least the start's 202.
    BoardPanel(QWidget* parent, QWidget* column, int columnWidth);

    BoardView* board() const { return board_; }
    QWidget* column() const { return column_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BoardView* board_;
    QScrollArea* scroller_;
    QWidget* column_;
    int columnWidth_;
};

}  // namespace reversi
