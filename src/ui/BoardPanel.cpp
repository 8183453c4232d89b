#include "ui/BoardPanel.h"

#include "ui/BoardView.h"

#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

namespace reversi {

namespace {

// The column of the starting size, and the height its controls need.
constexpr int StartColumnWidth = BoardPanel::StartSize.width() - BoardPanel::ColumnLeft;
constexpr int ColumnHeight = BoardPanel::StartSize.height();

}  // namespace

BoardPanel::BoardPanel(QWidget* parent, QWidget* column, int columnWidth)
    : QWidget(parent),
      board_(new BoardView(this)),
      scroller_(new QScrollArea(this)),
      column_(column),
      columnWidth_(std::max(columnWidth, StartColumnWidth))
{
    setObjectName(QStringLiteral("panel"));
    board_->setObjectName(QStringLiteral("boardView"));
    column_->setObjectName(QStringLiteral("controls"));
    column_->setFixedSize(columnWidth_, ColumnHeight);
    // The column shows the panel behind it, as the controls did when they stood on the panel.
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->viewport()->setAutoFillBackground(false);
    scroller_->setWidget(column_);
    column_->setAutoFillBackground(false);
    resize(sizeHint());
}

QSize BoardPanel::sizeHint() const
{
    return {ColumnLeft + columnWidth_, StartSize.height()};
}

QSize BoardPanel::minimumSizeHint() const
{
    return {2 * Margin + MinBoardSide + columnWidth_, 2 * Margin + MinBoardSide};
}

// The board takes the largest square that leaves the column its width; the column takes the rest.
void BoardPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = std::max(MinBoardSide, std::min(width() - 2 * Margin - columnWidth_, height() - Margin));
    board_->setGeometry(Margin, Margin, side, side);
    const int left = side + 2 * Margin;
    scroller_->setGeometry(left, 0, std::max(width() - left, columnWidth_), height());
}

}  // namespace reversi
