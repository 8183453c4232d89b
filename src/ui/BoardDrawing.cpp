#include "ui/BoardDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace reversi {

namespace {

const QColor BoardColour(Qt::yellow);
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
// A high-contrast palette: a black or white window with text of at least the enhanced contrast.
constexpr double BlackBelow = 0.02;
constexpr double WhiteAbove = 0.95;
constexpr double HighContrastRatio = 7.0;
// In high contrast, the halo runs this wide round each mark; the last move's diamond reaches this
// share of the mark size from its centre; the lines of the cursor and the best moves' frames are
// this wide.
constexpr int HaloWidth = 2;
constexpr double DiamondReach = 0.8;
constexpr int ContrastCursorWidth = 3;
constexpr int ContrastBestWidth = 4;

// The relative luminance of the web's accessibility guidelines, from 0 for black to 1 for white.
double Luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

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

int MarkSize(int cellSize) { return std::max(cellSize / MarkShare, MinMarkSize); }

QPoint CentreOf(int cellSize, QPoint cell)
{
    return {cell.x() * cellSize + cellSize / 2, cell.y() * cellSize + cellSize / 2};
}

QRect SquareOf(int cellSize, QPoint cell, int inset)
{
    return QRect(cell.x() * cellSize, cell.y() * cellSize, cellSize, cellSize).adjusted(inset, inset, -inset, -inset);
}

// The dot of the mark size centred in `cell`.
QRect DotOf(int cellSize, QPoint cell)
{
    const int size = MarkSize(cellSize);
    return {CentreOf(cellSize, cell) - QPoint(size / 2, size / 2), QSize(size, size)};
}

void PaintDot(QPainter& painter, int cellSize, QPoint cell, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(DotOf(cellSize, cell));
}

// The last move's mark in high contrast: a diamond, of its own shape beside the legal moves' dots.
QPainterPath DiamondOf(int cellSize, QPoint cell)
{
    const QPointF centre = CentreOf(cellSize, cell);
    const double reach = DiamondReach * MarkSize(cellSize);
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -reach));
    diamond.lineTo(centre + QPointF(reach, 0));
    diamond.lineTo(centre + QPointF(0, reach));
    diamond.lineTo(centre + QPointF(-reach, 0));
    diamond.closeSubpath();
    return diamond;
}

// `shape` filled with `ink` inside a halo.
void FillWithHalo(QPainter& painter, const QPainterPath& shape, const MarkStyle& style)
{
    painter.strokePath(shape, QPen(style.halo, 2 * HaloWidth));
    painter.fillPath(shape, style.ink);
}

// The outline of `shape` drawn `width` wide in `ink` over a halo.
void StrokeWithHalo(QPainter& painter, const QPainterPath& shape, int width, const MarkStyle& style)
{
    painter.strokePath(shape, QPen(style.halo, width + 2 * HaloWidth));
    painter.strokePath(shape, QPen(style.ink, width));
}

void PaintContrastMarks(QPainter& painter, int cell, const BoardMarks& marks, const MarkStyle& style)
{
    for (const QPoint at : marks.legalMoves) {
        QPainterPath dot;
        dot.addEllipse(DotOf(cell, at));
        FillWithHalo(painter, dot, style);
    }
    if (OnBoard(marks.lastMove))
        FillWithHalo(painter, DiamondOf(cell, marks.lastMove), style);
    if (OnBoard(marks.hint)) {
        QPainterPath ring;
        ring.addEllipse(SquareOf(cell, marks.hint, HintInset));
        StrokeWithHalo(painter, ring, HintPenWidth, style);
    }
}

void PaintBestFrame(QPainter& painter, const QRect& square, const MarkStyle& style)
{
    if (style.highContrast) {
        QPainterPath frame;
        frame.addRect(square);
        StrokeWithHalo(painter, frame, ContrastBestWidth, style);
        return;
    }
    painter.setPen(QPen(BestColour, BestPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const auto [dark, light] = std::minmax({Luminance(first), Luminance(second)});
    return (light + 0.05) / (dark + 0.05);
}

bool IsHighContrast(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const double luminance = Luminance(window);
    return (luminance < BlackBelow || luminance > WhiteAbove) &&
           ContrastRatio(window, palette.color(QPalette::WindowText)) >= HighContrastRatio;
}

MarkStyle MarkStyleFor(const QPalette& palette, bool wanted)
{
    if (!wanted && !IsHighContrast(palette))
        return {};
    QColor ink = palette.color(QPalette::WindowText);
    QColor halo = palette.color(QPalette::Window);
    if (ContrastRatio(halo, BoardColour) > ContrastRatio(ink, BoardColour))
        std::swap(ink, halo);
    return {true, ink, halo, palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
}

void PaintGrid(QImage& picture, int boardSize)
{
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), BoardColour);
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

void PaintMarks(QImage& picture, int boardSize, const BoardMarks& marks, const MarkStyle& style)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = picture.width() / boardSize;
    if (style.highContrast) {
        PaintContrastMarks(painter, cell, marks, style);
        return;
    }
    for (const QPoint at : marks.legalMoves)
        PaintDot(painter, cell, at, LegalMoveColour);
    if (OnBoard(marks.lastMove))
        PaintDot(painter, cell, marks.lastMove, LastMoveColour);
    if (OnBoard(marks.hint)) {
        painter.setPen(QPen(HintColour, HintPenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(SquareOf(cell, marks.hint, HintInset));
    }
}

void PaintValues(QImage& picture, int boardSize, const std::vector<CellValue>& values, const MarkStyle& style)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = picture.width() / boardSize;
    QFont font = painter.font();
    font.setPixelSize(std::max(cell / ValueShare, MinValuePixels));
    for (const CellValue& value : values) {
        if (value.best)
            PaintBestFrame(painter, SquareOf(cell, value.cell, BestInset), style);
        font.setBold(value.best);
        painter.setFont(font);
        painter.setPen(style.highContrast ? style.ink : ValueColour);
        painter.drawText(SquareOf(cell, value.cell, 0), Qt::AlignCenter, value.text);
    }
}

// In high contrast, dashes of the highlight colour over a line of the highlighted text's.
void PaintCursor(QPainter& painter, int cell, QPoint at, const MarkStyle& style)
{
    const QRect square = SquareOf(cell, at, CursorInset);
    if (style.highContrast) {
        QPainterPath frame;
        frame.addRect(square);
        painter.strokePath(frame, QPen(style.focusHalo, ContrastCursorWidth));
        painter.strokePath(frame, QPen(style.focus, ContrastCursorWidth, Qt::DashLine));
        return;
    }
    painter.setPen(QPen(CursorColour, CursorPenWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
}

}  // namespace reversi
