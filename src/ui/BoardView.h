#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace reversi {

// The board picture control: a bitmap of its own size that the board drawing paints on and that
// the control shows at 1:1, repainting itself from it; a new size gives a new bitmap, to be
// painted anew. Every mouse press on it is reported.
//
// It takes the keyboard focus too: while it has the focus it frames a cursor cell, which the
// arrow keys move (Home and End go to the ends of its row) and Enter or Space plays.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

    // The side length of the board shown, for the cursor; the cursor stays on the board.
    void setBoardSize(int size);
    QPoint cursorCell() const { return cursor_; }

signals:
    // Any button, including the second press of a double click; position in picture pixels.
    void mouseDown(Qt::MouseButton button, int x, int y);
    // Enter or Space on the cursor cell.
    void cellChosen(int x, int y);
    // The control has a new size, and its bitmap is blank.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveCursor(int x, int y);

    QImage canvas_;
    int boardSize_ = 0;
    QPoint cursor_;
};

}  // namespace reversi
