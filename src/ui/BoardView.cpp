#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPainter>

namespace reversi {

BoardView::BoardView(QWidget* parent, QSize size)
    : QWidget(parent), canvas_(size, QImage::Format_RGB32)
{
    setFixedSize(size);
    canvas_.fill(palette().color(QPalette::Window));
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace reversi
