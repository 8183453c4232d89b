/*
 * Shows a picture of fixed size, copied from an off-screen canvas at each repaint, and passes
 * mouse presses on as a signal.
 */
#include "ui/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace reversi {

BoardImage::BoardImage(QWidget* parent, QSize size)
    : QWidget(parent), canvas_(size, QImage::Format_RGB32)
{
    setFixedSize(size);
    // A new QImage has undefined pixels until it is filled.
    canvas_.fill(palette().color(QPalette::Window));
}

void BoardImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void BoardImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

// The second press of a quick pair arrives as a double click and counts as a press too.
void BoardImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace reversi
