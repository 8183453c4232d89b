#pragma once

#include "board/Game.h"
#include "board/Ggf.h"

#include <QString>

#include <functional>
#include <string>

namespace reversi {

class GamePlay;

// Writes `text` to the file at `path` through a temporary file and a rename, so that the file
// holds either what it held before or all of `text`, whenever the program stops. Returns why it
// failed, or nothing.
QString WriteFileWhole(const QString& path, const std::string& text);

// Keeps every game of a run in one file of GGF records, in the order they were played. The file is
// rewritten whole after every move, so a run stopped at any moment leaves records that read.
class GameRecorder {
public:
    explicit GameRecorder(QString path) : path_(std::move(path)) {}

    // The game in play, just changed; its record replaces the one written before.
    void record(const Game& game, const RecordTags& tags);
    // The game in play is over and another begins: its record stays as it was last written.
    void startNewGame();
    // Why the last write failed, or nothing.
    const QString& error() const { return error_; }

private:
    QString path_;
    std::string finished_;
    std::string current_;
    QString error_;
};

// From now on keeps every game that `play` plays in the file at `path`, as GameRecorder does, and
// hands `report` the words for a write that fails.
void RecordGames(GamePlay& play, const QString& path, std::function<void(const QString&)> report);

}  // namespace reversi
