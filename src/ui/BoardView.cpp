#include "ui/BoardView.h"

#include "ui/BoardDrawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace reversi {

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    canvas_ = QImage(size(), QImage::Format_RGB32);
    canvas_.fill(palette().color(QPalette::Window));
    emit resized();
}

void BoardView::setBoardSize(int size)
{
    boardSize_ = size;
    moveCursor(cursor_.x(), cursor_.y());
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
    if (hasFocus() && boardSize_ > 0)
        PaintCursor(painter, width() / boardSize_, cursor_);
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    // The person plays here: the game's keys and the cursor follow the board from now on.
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // The keyboard goes on from the cell the mouse chose.
    if (boardSize_ > 0)
        moveCursor(at.x() / (width() / boardSize_), at.y() / (height() / boardSize_));
    emit mouseDown(event->button(), at.x(), at.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void BoardView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(cursor_.x() - 1, cursor_.y()); break;
    case Qt::Key_Right: moveCursor(cursor_.x() + 1, cursor_.y()); break;
    case Qt::Key_Up: moveCursor(cursor_.x(), cursor_.y() - 1); break;
    case Qt::Key_Down: moveCursor(cursor_.x(), cursor_.y() + 1); break;
    case Qt::Key_Home: moveCursor(0, cursor_.y()); break;
    case Qt::Key_End: moveCursor(boardSize_ - 1, cursor_.y()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit cellChosen(cursor_.x(), cursor_.y()); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoardView::moveCursor(int x, int y)
{
    const int last = std::max(boardSize_ - 1, 0);
    cursor_ = {std::clamp(x, 0, last), std::clamp(y, 0, last)};
    update();
}

}  // namespace reversi
