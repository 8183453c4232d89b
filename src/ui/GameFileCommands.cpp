#include "ui/GameFileCommands.h"

#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "play/GamePlay.h"
#include "ui/GameFiles.h"
#include "ui/Platform.h"
#include "ui/RecordNames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace reversi {

GameFileCommands::GameFileCommands(QWidget& window, GamePlay& play, Platform& platform)
    : QObject(&window), window_(window), play_(play), platform_(platform)
{
}

bool GameFileCommands::openGame(const QString& path)
{
    try {
        const GameRecord record = ReadGgfFile(path.toStdString());
        play_.setGame(record.game);
        gameFile_ = path;
        return true;
    } catch (const GameRecordError& error) {
        showError(tr("無法開啟棋譜：%1").arg(QString::fromStdString(error.what())));
        return false;
    }
}

void GameFileCommands::open()
{
    if (play_.moveRunning() || play_.matchInProgress())
        return;
    platform_.fileToOpen(&window_, tr("GGF 棋譜 (*.ggf);;所有檔案 (*)"), [this](const QString& path) {
        // The game may have moved on while the dialog was open: a match may have begun.
        if (!path.isEmpty() && !play_.moveRunning() && !play_.matchInProgress())
            openGame(path);
    });
}

void GameFileCommands::save()
{
    if (gameFile_.isEmpty())
        saveAs();
    else
        saveTo(gameFile_);
}

void GameFileCommands::saveAs()
{
    const QString suggested = gameFile_.isEmpty() ? tr("棋局.ggf") : gameFile_;
    platform_.fileToSave(&window_, tr("GGF 棋譜 (*.ggf)"), suggested, [this](QString path) {
        if (path.isEmpty())
            return;
        if (!path.contains(QLatin1Char('.')))
            path += QStringLiteral(".ggf");
        if (saveTo(path))
            gameFile_ = path;
    });
}

bool GameFileCommands::saveTo(const QString& path)
{
    QString problem;
    try {
        problem = WriteFileWhole(path, WriteGgf(play_.game(), RecordNames::tagsOf(play_)));
    } catch (const GameRecordError& error) {
        problem = QString::fromStdString(error.what());
    }
    if (problem.isEmpty())
        return true;
    showError(tr("無法把棋譜存到 %1：%2").arg(path, problem));
    return false;
}

// The moves as one line (d3c5f6...), or as a GGF record for a game that began from a position of
// its own.
void GameFileCommands::copy()
{
    const Game& game = play_.game();
    try {
        const bool fromStart = game.startPosition() == Game::NewGame(game.board().BoardSize).startPosition() &&
                               game.startSide() == Side::Black;
        const std::string text = fromStart ? WriteMoveLine(game) : WriteGgf(game, RecordNames::tagsOf(play_));
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } catch (const GameRecordError& error) {
        showError(tr("無法複製棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

void GameFileCommands::paste()
{
    if (play_.moveRunning() || play_.matchInProgress())
        return;
    try {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        play_.setGame(ReadPastedGame(text, play_.game().board().BoardSize).game);
    } catch (const GameRecordError& error) {
        showError(tr("無法貼上棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

void GameFileCommands::showError(const QString& text) { platform_.showError(&window_, text); }

}  // namespace reversi
