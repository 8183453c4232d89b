#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace reversi {

class BoardView;
class GamePlay;
class GameStatusBar;

// What a screen reader hears of the game, as the board's announcements: a new game or a position
// gone to, each move played since the last announcement (whose, where, and the stones it turned, or
// a pass), then what the status bar says of the game's state (whose move it is, that PASS is the way
// on, the result, a hint) and the stones of each side. It speaks once the game is at rest: after a move has run (the person's with the
// computer's answer, say), or at once for what happens outside one.
class BoardAnnouncer : public QObject {
    Q_OBJECT

public:
    BoardAnnouncer(const GamePlay& play, const GameStatusBar& status, BoardView& board, QObject* parent);

private:
    void schedule();
    void announce();
    QString movePlayed(int index) const;

    const GamePlay& play_;
    const GameStatusBar& status_;
    BoardView& board_;
    // What comes before the moves in the next announcement: a new game, a position gone to.
    QStringList openings_;
    // The moves up to this point have been told.
    int toldPoint_ = 0;
    QString toldStatus_;
    bool scheduled_ = false;
};

}  // namespace reversi
