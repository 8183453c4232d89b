/*
 * Fills the tags of a game record from the running game. The players' names are worked out from
 * the moves already played, so a side that changed hands lists its players joined by " + ". How
 * the computer thinks and the partner's address are read at the time of the call, not as they were
 * when a move was made.
 */
#include "ui/RecordNames.h"

#include "play/GamePlay.h"
#include "play/NetworkMatch.h"

#include <QStringList>

namespace reversi {

RecordTags RecordNames::tagsOf(const GamePlay& play)
{
    RecordTags tags;
    tags.place = "reversi";
    tags.date = GgfDate(play.started());
    tags.black = playerNames(play, Black).toStdString();
    tags.white = playerNames(play, White).toStdString();
    return tags;
}

// Who played the stones of `colour`, in the order they first played.
QString RecordNames::playerNames(const GamePlay& play, char colour)
{
    QStringList names;
    for (const Move& move : play.game().moves()) {
        // A side that has only passed, or has not moved yet, ends up with an empty name.
        if (move.colour != colour || move.isPass())
            continue;
        const QString name = move.player == PlayerKind::Person     ? tr("玩家")
                             : move.player == PlayerKind::Computer ? computerName(play)
                                                                   : play.match().partnerAddress();
        if (!names.contains(name))
            names.append(name);
    }
    return names.join(QStringLiteral(" + "));
}

// The computer by its depth or its time per move, and its perfect endgame.
QString RecordNames::computerName(const GamePlay& play)
{
    const ComputerSettings computer = play.computerSettings();
    // A time per move above 0 takes the place of the depth in the name.
    QString name = computer.secondsPerMove > 0 ? tr("電腦，每步 %1 秒").arg(computer.secondsPerMove)
                                               : tr("電腦，深度 %1").arg(computer.depth);
    if (computer.exactEmpties > 0)
        name += tr("，完美終盤 %1 空格").arg(computer.exactEmpties);
    return name;
}

}  // namespace reversi
