#pragma once

#include <QImage>
#include <QWidget>

namespace reversi {

// The board picture control: a bitmap of its own size that the board drawing paints on and that
// the control shows at 1:1, repainting itself from it. Every mouse press on it is reported.
class BoardView : public QWidget {
    Q_OBJECT

public:
    BoardView(QWidget* parent, QSize size);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

signals:
    // Any button, including the second press of a double click; position in picture pixels.
    void mouseDown(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
};

}  // namespace reversi
