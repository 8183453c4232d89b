#include "ui/BoardDrawing.h"

#include <QImage>
#include <QPainter>

namespace reversi {

namespace {

constexpr int FramePenWidth = 3;
constexpr int StoneInset = 2;

void PaintGridLines(QPainter& painter, int cell, int boardSize)
{
    painter.setPen(QPen(Qt::black, 1));
    const int extent = cell * boardSize;
    for (int i = 0; i <= boardSize; ++i) {
        painter.drawLine(i * cell, 0, i * cell, extent);
        painter.drawLine(0, i * cell, extent, i * cell);
    }
}

// The frame runs along the edges of the whole picture, over the first grid lines.
void PaintFrame(QPainter& painter, int width, int height)
{
    painter.setPen(QPen(Qt::blue, FramePenWidth));
    const QPoint corners[] = {{0, 0}, {0, height - 1}, {width - 1, height - 1}, {width - 1, 0}};
    painter.drawPolygon(corners, 4);
}

}  // namespace

void PaintGrid(QImage& picture, int boardSize)
{
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::yellow);
    PaintGridLines(painter, picture.width() / boardSize, boardSize);
    PaintFrame(painter, picture.width(), picture.height());
}

void PaintStones(QImage& picture, const BoardModel& model)
{
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    const int cell = picture.width() / model.BoardSize;
    for (int x = 0; x < model.BoardSize; ++x) {
        for (int y = 0; y < model.BoardSize; ++y) {
            const char code = model.board.at(x, y);
            if (code == Empty)
                continue;
            painter.setBrush(code == White ? Qt::white : Qt::black);
            // The circle's bounding square runs from the first corner up to, not including, the
            // second: (x * c + 2, y * c + 2) to ((x + 1) * c - 2, (y + 1) * c - 2).
            const int size = cell - 2 * StoneInset - 1;
            painter.drawEllipse(x * cell + StoneInset, y * cell + StoneInset, size, size);
        }
    }
}

}  // namespace reversi
