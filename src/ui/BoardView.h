#pragma once

#include "board/Board.h"
#include "ui/BoardDrawing.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace reversi {

// What the board holds, as assistive technology reads it cell by cell: the stones, the cells where
// the person may play now (none while a move runs), the last move and the hint.
struct BoardCells {
    BoardModel board;
    std::vector<QPoint> playable;
    QPoint lastMove{-1, -1};
    QPoint hint{-1, -1};

    bool isPlayable(QPoint cell) const;
};

// The board picture control: a bitmap of its own size that the board drawing paints on and that
// the control shows at 1:1, repainting itself from it; a new size gives a new bitmap, to be
// painted anew. Every mouse press on it is reported.
//
// It takes the keyboard focus too: while it has the focus it frames a cursor cell, which the
// arrow keys move (Home and End go to the ends of its row) and Enter or Space plays.
//
// For a screen reader it is a table of cells (see BoardAccessible), each named by what it holds;
// the cursor cell has the accessible focus, and the latest announcement of the game is the board's
// description, and the cursor cell's until the cursor moves on.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

    // The side length of the board shown, for the cursor; the cursor stays on the board.
    void setBoardSize(int size);
    QPoint cursorCell() const { return cursor_; }

    // How the marks are drawn: in high contrast where the palette is a high-contrast one, or where
    // the environment variable REVERSI_HIGH_CONTRAST is 1.
    MarkStyle markStyle() const;

    // What the cells hold now; the screen reader hears the cells whose name or state changed.
    void setCells(const BoardCells& cells);
    const BoardCells& cells() const { return cells_; }
    // The screen reader hears `text`, which stays as the board's description.
    void announce(const QString& text);
    const QString& announcement() const { return announcement_; }
    // The announcement has come since the cursor last moved.
    bool announcementFresh() const { return announcementFresh_; }

    // What assistive technology does to a cell: move the cursor there with the focus, and play it.
    void focusCell(QPoint cell);
    void chooseCell(QPoint cell);

signals:
    // Any button, including the second press of a double click; position in picture pixels.
    void mouseDown(Qt::MouseButton button, int x, int y);
    // Enter or Space on the cursor cell, or the press action of a cell.
    void cellChosen(int x, int y);
    // The control has a new size, and its bitmap is blank.
    void resized();
    // The palette has changed, and with it perhaps the marks' style: the picture is to be painted anew.
    void styleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveCursor(int x, int y);
    void reportCellChanges(const BoardCells& before);
    void reportCursorFocus();

    QImage canvas_;
    int boardSize_ = 0;
    QPoint cursor_;
    BoardCells cells_;
    QString announcement_;
    bool announcementFresh_ = false;
};

}  // namespace reversi
