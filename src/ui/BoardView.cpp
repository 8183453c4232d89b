#include "ui/BoardView.h"

#include "ui/BoardAccessible.h"
#include "ui/BoardDrawing.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace reversi {

bool BoardCells::isPlayable(QPoint cell) const
{
    return std::find(playable.begin(), playable.end(), cell) != playable.end();
}

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    // Once, by the first board, wherever it is made.
    static const bool factoryInstalled = (QAccessible::installFactory(&BoardAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

MarkStyle BoardView::markStyle() const
{
    return MarkStyleFor(palette(), qEnvironmentVariableIntValue("REVERSI_HIGH_CONTRAST") == 1);
}

void BoardView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        emit styleChanged();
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
        PaintCursor(painter, width() / boardSize_, cursor_, markStyle());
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

// The cell takes the accessible focus once the board has taken it: a screen reader hears the
// board, then the cell.
void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    QMetaObject::invokeMethod(this, &BoardView::reportCursorFocus, Qt::QueuedConnection);
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoardView::moveCursor(int x, int y)
{
    const int last = std::max(boardSize_ - 1, 0);
    const QPoint before = std::exchange(cursor_, QPoint(std::clamp(x, 0, last), std::clamp(y, 0, last)));
    update();
    if (cursor_ == before)
        return;
    announcementFresh_ = false;
    reportCursorFocus();
}

void BoardView::focusCell(QPoint cell)
{
    setFocus(Qt::OtherFocusReason);
    moveCursor(cell.x(), cell.y());
}

void BoardView::chooseCell(QPoint cell)
{
    focusCell(cell);
    emit cellChosen(cursor_.x(), cursor_.y());
}

void BoardView::setCells(const BoardCells& cells)
{
    const BoardCells before = std::exchange(cells_, cells);
    reportCellChanges(before);
}

// A cell whose name changed is named anew, one that became playable or stopped being so changes its
// state; a board of another size is a new table. Without assistive technology the events go nowhere.
void BoardView::reportCellChanges(const BoardCells& before)
{
    const int size = cells_.board.BoardSize;
    if (before.board.BoardSize != size) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        reportCursorFocus();
        return;
    }
    QAccessible::State playability;
    playability.disabled = true;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPoint cell(x, y);
            if (BoardSpeech::cellName(before, cell) != BoardSpeech::cellName(cells_, cell)) {
                QAccessibleEvent renamed(this, QAccessible::NameChanged);
                renamed.setChild(BoardAccessible::indexOf(cell, size));
                QAccessible::updateAccessibility(&renamed);
            }
            if (before.isPlayable(cell) != cells_.isPlayable(cell)) {
                QAccessibleStateChangeEvent changed(this, playability);
                changed.setChild(BoardAccessible::indexOf(cell, size));
                QAccessible::updateAccessibility(&changed);
            }
        }
    }
}

// The board's description changes, and so does the cursor cell's where the board has the focus,
// since a screen reader reads what changes on the focus.
void BoardView::announce(const QString& text)
{
    announcement_ = text;
    announcementFresh_ = true;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (hasFocus() && cells_.board.inPlay(cursor_.x(), cursor_.y())) {
        QAccessibleEvent cellDescribed(this, QAccessible::DescriptionChanged);
        cellDescribed.setChild(BoardAccessible::indexOf(cursor_, cells_.board.BoardSize));
        QAccessible::updateAccessibility(&cellDescribed);
    }
}

void BoardView::reportCursorFocus()
{
    if (!hasFocus() || !cells_.board.inPlay(cursor_.x(), cursor_.y()))
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(BoardAccessible::indexOf(cursor_, cells_.board.BoardSize));
    QAccessible::updateAccessibility(&focused);
}

}  // namespace reversi
