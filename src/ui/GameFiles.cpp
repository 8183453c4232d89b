/*
 * Writes texts to files in one piece and keeps a running GGF file of the games GamePlay plays.
 * RecordGames ties a GameRecorder to the play's signals: gameChanged rewrites the file,
 * newGameStarted closes the current record.
 */
#include "ui/GameFiles.h"

#include "board/GameRecordError.h"
#include "play/GamePlay.h"
#include "ui/RecordNames.h"

#include <QCoreApplication>

#include <QSaveFile>

namespace reversi {

QString WriteFileWhole(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The result needs no test here: QSaveFile remembers a write error and commit() then fails,
    // leaving the old file.
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit())
        return file.errorString();
    return {};
}

void GameRecorder::record(const Game& game, const RecordTags& tags)
{
    try {
        // If WriteGgf throws, current_ keeps the last text that could be written.
        current_ = game.moves().empty() ? std::string() : WriteGgf(game, tags);
        error_ = WriteFileWhole(path_, finished_ + current_);
    } catch (const GameRecordError& error) {
        // A partner's move that no record can hold: the games before it stay in the file.
        error_ = QString::fromStdString(error.what());
    }
}

void GameRecorder::startNewGame()
{
    finished_ += current_;
    current_.clear();
}

void RecordGames(GamePlay& play, const QString& path, std::function<void(const QString&)> report)
{
    // Both connected lambdas share the recorder, which lives as long as either connection.
    auto recorder = std::make_shared<GameRecorder>(path);
    QObject::connect(&play, &GamePlay::newGameStarted, &play, [recorder] { recorder->startNewGame(); });
    QObject::connect(&play, &GamePlay::gameChanged, &play, [recorder, &play, path, report = std::move(report)] {
        const QString before = recorder->error();
        recorder->record(play.game(), RecordNames::tagsOf(play));
        // Reports a failure once, not after every move, until the error text changes or a write
        // succeeds.
        if (!recorder->error().isEmpty() && recorder->error() != before)
            report(QCoreApplication::translate("main", "無法把棋局記錄到 %1：%2").arg(path, recorder->error()));
    });
}

}  // namespace reversi
