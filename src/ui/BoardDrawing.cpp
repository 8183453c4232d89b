#include "ui/BoardDrawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace reversi {

namespace {

constexpr int FramePenWidth = 3;
constexpr int StoneInset = 2;
// The marks are a fifth of a cell across, and at least a few pixels on the largest boards.
constexpr int MarkShare = 5;
constexpr int MinMarkSize = 4;
constexpr int HintInset = 5;
constexpr int HintPenWidth = 2;
constexpr int CursorInset = 3;
constexpr int CursorPenWidth = 2;
const QColor LegalMoveColour(0x60, 0x60, 0x60);
const QColor LastMoveColour(Qt::red);
const QColor HintColour(Qt::magenta);
const QColor CursorColour(Qt::darkBlue);
// The values of the analysis: dark text a quarter of a cell high, the best moves' cells framed.
constexpr int ValueShare = 4;
constexpr int MinValuePixels = 7;
constexpr int BestInset = 3;
constexpr int BestPenWidth = 3;
const QColor ValueColour(0x20, 0x20, 0x20);
const QColor BestColour(0x00, 0x60, 0xC0);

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

bool OnBoard(QPoint cell) { return cell.x() >= 0 && cell.y() >= 0; }

// A filled dot of the mark size centred in `cell`.
void PaintDot(QPainter& painter, int cellSize, QPoint cell, const QColor& colour)
{
    const int size = std::max(cellSize / MarkShare, MinMarkSize);
    const QPoint centre(cell.x() * cellSize + cellSize / 2, cell.y() * cellSize + cellSize / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(centre - QPoint(size / 2, size / 2), QSize(size, size)));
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

void PaintMarks(QImage& picture, int boardSize, const BoardMarks& marks)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = picture.width() / boardSize;
    for (const QPoint at : marks.legalMoves)
        PaintDot(painter, cell, at, LegalMoveColour);
    if (OnBoard(marks.lastMove))
        PaintDot(painter, cell, marks.lastMove, LastMoveColour);
    if (OnBoard(marks.hint)) {
        painter.setPen(QPen(HintColour, HintPenWidth));
        painter.setBrush(Qt::NoBrush);
        const QRect square(marks.hint.x() * cell, marks.hint.y() * cell, cell, cell);
        painter.drawEllipse(square.adjusted(HintInset, HintInset, -HintInset, -HintInset));
    }
}

void PaintValues(QImage& picture, int boardSize, const std::vector<CellValue>& values)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = picture.width() / boardSize;
    QFont font = painter.font();
    font.setPixelSize(std::max(cell / ValueShare, MinValuePixels));
    for (const CellValue& value : values) {
        const QRect square(value.cell.x() * cell, value.cell.y() * cell, cell, cell);
        if (value.best) {
            painter.setPen(QPen(BestColour, BestPenWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square.adjusted(BestInset, BestInset, -BestInset, -BestInset));
        }
        font.setBold(value.best);
        painter.setFont(font);
        painter.setPen(ValueColour);
        painter.drawText(square, Qt::AlignCenter, value.text);
    }
}

void PaintCursor(QPainter& painter, int cell, QPoint at)
{
    painter.setPen(QPen(CursorColour, CursorPenWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const QRect square(at.x() * cell, at.y() * cell, cell, cell);
    painter.drawRect(square.adjusted(CursorInset, CursorInset, -CursorInset, -CursorInset));
}

}  // namespace reversi
