#include "ui/MoveListDock.h"

#include "board/MoveNotation.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace reversi {

MoveListDock::MoveListDock(QWidget* parent) : QDockWidget(tr("棋譜"), parent), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("moveList"));
    list_->setObjectName(QStringLiteral("moveListRows"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(list_);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit pointChosen(row);
    });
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
