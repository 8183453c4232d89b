/*
 * Turns the game's signals into one spoken text for the board view. Each signal only notes what it
 * must and calls schedule(), which queues a single announce() for the event loop however many
 * signals arrive together. announce() then compares the game and the status bar with toldPoint_
 * and toldStatus_, speaks the difference and moves both marks on.
 */
#include "ui/BoardAnnouncer.h"

#include "board/MoveNotation.h"
#include "play/GamePlay.h"
#include "ui/BoardView.h"
#include "ui/GameStatusBar.h"
#include "ui/StatusCaption.h"

#include <utility>

namespace reversi {

BoardAnnouncer::BoardAnnouncer(const GamePlay& play, const GameStatusBar& status, BoardView& board, QObject* parent)
    : QObject(parent), play_(play), status_(status), board_(board)
{
    connect(&play, &GamePlay::newGameStarted, this, [this] {
        // Replaces openings not yet spoken, as they belong to the game before; going to a point
        // appends instead, so both can be heard together.
        openings_ = QStringList{tr("新的一局，%1 x %1").arg(play_.game().board().BoardSize)};
        toldPoint_ = play_.game().current();
        schedule();
    });
    connect(&play, &GamePlay::pointChanged, this, [this] {
        const int point = play_.game().current();
        openings_.append(point == 0 ? tr("開始的局面") : tr("第 %1 手後的局面").arg(point));
        toldPoint_ = point;
        schedule();
    });
    connect(&play, &GamePlay::moveEnded, this, &BoardAnnouncer::schedule);
    connect(&status, &GameStatusBar::messageChanged, this, &BoardAnnouncer::schedule);
}

// Once the signals of what happened have all been handled, and the status bar says what follows.
void BoardAnnouncer::schedule()
{
    if (std::exchange(scheduled_, true))
        return;
    QMetaObject::invokeMethod(this, &BoardAnnouncer::announce, Qt::QueuedConnection);
}

void BoardAnnouncer::announce()
{
    // Cleared before the early return, or the end of the running move could not schedule again.
    // The openings stay in place until then.
    scheduled_ = false;
    if (play_.moveRunning())
        return;  // the move's end tells all
    QStringList sentences = std::exchange(openings_, {});
    const int point = play_.game().current();
    // With 4 moves told and the game at 6, this tells moves()[4] and moves()[5]. After a step back
    // it tells none, and toldPoint_ follows the game down.
    for (int index = toldPoint_; index < point; ++index)
        sentences.append(movePlayed(index));
    const bool boardChanged = !sentences.isEmpty();
    toldPoint_ = point;
    const QString status = status_.state();
    // A status that ends up as last told is not repeated, unless the board changed.
    if (!boardChanged && status == toldStatus_)
        return;
    toldStatus_ = status;
    if (!status.isEmpty())
        sentences.append(status);
    if (boardChanged)
        sentences.append(status_.stoneCount());
    const QString stop = tr("。");
    for (QString& sentence : sentences)
        if (!sentence.endsWith(stop))
            sentence.append(stop);
    board_.announce(sentences.join(QLatin1Char(' ')));
}

// "黑下 d3，翻 d4、e4": the cells whose stones changed colour with the move; or "白 PASS".
QString BoardAnnouncer::movePlayed(int index) const
{
    const Game& game = play_.game();
    const Move& move = game.moves()[static_cast<std::size_t>(index)];
    const QString side = StatusCaption::sideName(SideOf(move.colour));
    if (move.isPass())
        return tr("%1 PASS").arg(side);
    // Move `index` is played on the position after `index` moves. The stone just placed stands on
    // a cell that was empty before, so it is not listed as turned.
    const BoardModel& before = game.positionAfter(index);
    const BoardModel& after = game.positionAfter(index + 1);
    QStringList turned;
    for (int y = 0; y < after.BoardSize; ++y)
        for (int x = 0; x < after.BoardSize; ++x)
            if (before.board.at(x, y) != Empty && before.board.at(x, y) != after.board.at(x, y))
                turned.append(QString::fromStdString(CellName(x, y)));
    const QString cell = QString::fromStdString(CellName(move.x, move.y));
    if (turned.isEmpty())
        return tr("%1下 %2").arg(side, cell);
    return tr("%1下 %2，翻 %3").arg(side, cell, turned.join(tr("、")));
}

}  // namespace reversi
