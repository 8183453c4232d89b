#pragma once

#include "board/MoveScore.h"
#include "board/Side.h"

#include <QStatusBar>
#include <QStringList>

class QLabel;

namespace reversi {

class GamePlay;

// The status bar under the board: what is going on in the game (whose move it is, the computer
// thinking, the passes and other notes since the person last acted, the result with its score, why
// a button did nothing, a hint, a partner who left) and, on the right, the stones of each side.
class GameStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit GameStatusBar(QWidget* parent);

    // Shows what `play` reports from now on.
    void follow(const GamePlay& play);

    QString message() const;
    // The message without the notes before it: whose move it is, the result, a hint.
    const QString& state() const { return state_; }
    QString stoneCount() const;

    // Forgets the notes so far: the person acts again.
    void clearNotes();
    // A side passed; the note stays with the messages that follow until clearNotes().
    void notePass(Side side);
    void showTurn(Side side);
    void showThinking();
    // A decided board: the result and the winner's stones first ("白勝 29 : 7"), without the
    // passes that led there.
    void showResult(char result, int blackStones, int whiteStones);
    // Neither side can move on a board that is not full: the game is over, with its result.
    void showGameEnded(char result, int blackStones, int whiteStones);
    void showGameOver();
    // `side` is to move and has no legal move.
    void showMustPass(Side side);
    void showHint(const QString& cell, const MoveScore& score);
    // The computer moves although its search counted none of its moves; noted as a pass is.
    void showShallowChoice();
    void showPartnerLeft();
    // In a match the person plays, the board waits for the partner's move.
    void showPartnersTurn();
    void showNoHint();
    void showStones(int blackStones, int whiteStones);

signals:
    // The message on the left has changed.
    void messageChanged(const QString& text);

private:
    void display(const QString& text);
    void setMessage(const QString& state, const QString& message);
    static QString sideName(Side side);
    static QString resultText(char result, int blackStones, int whiteStones);

    QLabel* message_;
    QLabel* stones_;
    QStringList notes_;
    QString state_;
};

}  // namespace reversi
