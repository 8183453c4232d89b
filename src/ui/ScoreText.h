#pragma once

#include "board/MoveScore.h"

#include <QCoreApplication>
#include <QString>

namespace reversi {

// How the window words the computer's judgement of a move: the search's score as the evaluation
// display has always shown it, the depth when the search thought by time, and the exact result of
// the perfect endgame with its sign.
class ScoreText {
    Q_DECLARE_TR_FUNCTIONS(ScoreText)

public:
    // For the evaluation display: "評估:12", "評估:12（深度 7）", "評估:精確 +6".
    static QString evaluation(const MoveScore& score);
    // For a hint in the status bar: "提示：d3（評估 12）", "提示：d3（評估 12，深度 7）",
    // "提示：d3（精確 +6）".
    static QString hint(const QString& cell, const MoveScore& score);

    // Discs with a sign and one decimal: "+3.5", "-0.5", "0.0".
    static QString discs(double value);

private:
    static QString number(const MoveScore& score);
    static QString signedNumber(int value);
};

}  // namespace reversi
