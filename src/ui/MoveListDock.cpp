#include "ui/MoveListDock.h"

#include "board/MoveNotation.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace reversi {

namespace {

// Qt 6.4's list view tells assistive technology that its current row has the focus whenever the
// row changes, focused or not: each move shown would take a screen reader's focus off the board.
// The rows say so only while the list has the focus.
class MoveRows : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};

}  // namespace

MoveListDock::MoveListDock(QWidget* parent) : QDockWidget(tr("棋譜"), parent), list_(new MoveRows(this))
{
    setObjectName(QStringLiteral("moveList"));
    list_->setObjectName(QStringLiteral("moveListRows"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(list_);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    list_->setMinimumWidth(rowsWidth());
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit pointChosen(row);
    });
}

int MoveListDock::rowsWidth() const
{
    // The widest rows: a number of four digits with a side and the widest cell, or a pass.
    int widest = list_->fontMetrics().horizontalAdvance(tr("開局"));
    for (const Move& move : {Move{White, 19, 19, std::nullopt}, Move::Pass(White), Move{Black, 19, 19, std::nullopt}})
        widest = std::max(widest, list_->fontMetrics().horizontalAdvance(moveText(2000, move)));
    // Room for the row's margins, the frame and a scroll bar.
    constexpr int RowMargins = 16;
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    return widest + RowMargins + 2 * list_->frameWidth() + scrollBar;
}

void MoveListDock::showGame(const Game& game)
{
    const QSignalBlocker quiet(list_);
    QStringList rows{tr("開局")};
    for (std::size_t i = 0; i < game.moves().size(); ++i)
        rows.append(moveText(static_cast<int>(i) + 1, game.moves()[i]));
    list_->clear();
    list_->addItems(rows);
    list_->setCurrentRow(game.current());
    list_->scrollToItem(list_->currentItem());
    markMistakes();
}

void MoveListDock::showMistakes(const QList<int>& numbers)
{
    mistakes_ = numbers;
    markMistakes();
}

// A mistake's row ends in the graph's mark for it, and says so in its tooltip.
void MoveListDock::markMistakes()
{
    const QString mark = QStringLiteral(" ▲");
    for (int row = 1; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        QString text = item->text();
        if (text.endsWith(mark))
            text.chop(mark.size());
        const bool mistake = mistakes_.contains(row);
        item->setText(mistake ? text + mark : text);
        item->setToolTip(mistake ? tr("失誤：比最佳一步少了超過門檻的子數") : QString());
    }
}

QString MoveListDock::moveText(int number, const Move& move) const
{
    const QString side = move.colour == Black   ? tr("黑")
                         : move.colour == White ? tr("白")
                                                : QString(QLatin1Char(move.colour));
    const QString cell = move.isPass() ? tr("PASS") : QString::fromStdString(CellName(move.x, move.y));
    return tr("%1. %2 %3").arg(number).arg(side, cell);
}

}  // namespace reversi
