#pragma once

#include "board/Side.h"

#include <QObject>
#include <QString>

namespace reversi {

class GamePlay;

// The program's status line, worded from what the game play and its network match report: the
// side to move, the result, the computer's progress, and the match's news. The window shows it in
// its caption; a run without a window prints it.
class StatusCaption : public QObject {
    Q_OBJECT

public:
    explicit StatusCaption(GamePlay& play, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    static QString sideName(Side side);

signals:
    // The status line has changed: to a status, or to the progress of the computer's thinking.
    void statusChanged(const QString& status);
    void progressChanged(const QString& caption);

private:
    void setStatus(const QString& status);
    void showProgress(int percent);
    void showResult(char result);

    QString text_;
    // Thinking by time, the depth the search has reached in the running move; 0 otherwise.
    int searchDepth_ = 0;
    // The status line from before a hint's progress, which it gets back.
    QString beforeHint_;
};

}  // namespace reversi
