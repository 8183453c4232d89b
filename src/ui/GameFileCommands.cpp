/*
 * Carries the game in play to and from GGF files and the clipboard, and remembers enough of the
 * last file to tell whether moves would be lost. Opening, choosing and pasting wait for the
 * caller's mayDrop and then replace the game in GamePlay; saving and copying turn that game into
 * text, with tagsToSave supplying the tags of a GGF record. Dialog answers arrive in callbacks, so
 * conditions tested before a dialog are tested again in its callback where the game may have
 * changed. On newGameStarted the opened record and its list of games are dropped, and the new game
 * becomes the one unsaved() compares with.
 */
#include "ui/GameFileCommands.h"

#include "board/GameRecordError.h"
#include "board/MoveNotation.h"
#include "play/GamePlay.h"
#include "ui/GameFiles.h"
#include "ui/Platform.h"
#include "ui/RecordNames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

namespace reversi {

GameFileCommands::GameFileCommands(QWidget& window, GamePlay& play, Platform& platform)
    : QObject(&window), window_(window), play_(play), platform_(platform)
{
    // Another game in play is no longer the record that was opened.
    connect(&play, &GamePlay::newGameStarted, this, [this] {
        opened_.reset();
        games_.clear();
        markSaved();
    });
}

// Everything that can throw on a bad file runs before setGame, so a failure leaves the game and
// the members as they were. The members are filled after setGame, because a newGameStarted sent
// during it would clear opened_ and games_ again.
bool GameFileCommands::openGame(const QString& path, std::size_t index)
{
    try {
        // Index 0 lists the file afresh; a higher index comes from the list already offered, so
        // games_ is copied here before anything can clear it.
        std::vector<GameSummary> games = index == 0 ? ListGgfFile(path.toStdString()) : games_;
        GameRecord record = ReadGgfFile(path.toStdString(), index);
        play_.setGame(record.game);
        gameFile_ = path;
        games_ = std::move(games);
        opened_ = std::move(record);
        markSaved();
        emit opened(static_cast<int>(games_.size()), static_cast<int>(index));
        return true;
    } catch (const GameRecordError& error) {
        showError(tr("無法開啟棋譜：%1").arg(QString::fromStdString(error.what())));
        return false;
    }
}

void GameFileCommands::open(const std::function<void(std::function<void()>)>& mayDrop)
{
    if (play_.moveRunning() || play_.matchInProgress())
        return;
    mayDrop([this] {
        platform_.fileToOpen(&window_, tr("GGF 棋譜 (*.ggf);;所有檔案 (*)"), [this](const QString& path) {
            // The game may have moved on while the dialog was open: a match may have begun.
            if (!path.isEmpty() && !play_.moveRunning() && !play_.matchInProgress())
                openGame(path);
        });
    });
}

// Here mayDrop runs after the choice, so cancelling the list asks nothing about the game in play.
// It is captured by value because the answer may come after this call has returned.
void GameFileCommands::chooseGame(const std::function<void(std::function<void()>)>& mayDrop)
{
    if (!offersGames() || play_.moveRunning() || play_.matchInProgress())
        return;
    QStringList items;
    for (std::size_t i = 0; i < games_.size(); ++i)
        items.append(describe(i));
    const QString file = gameFile_;
    platform_.chooseItem(&window_, {tr("選擇棋局"), tr("%1 裡的棋局：").arg(file), items},
                         [this, file, mayDrop](int chosen) {
                             // An index has meaning only in the list it was picked from, so the
                             // answer is dropped if gameFile_ has changed in the meantime.
                             if (file == gameFile_ && !play_.moveRunning())
                                 mayDrop([this, file, chosen] { openGame(file, static_cast<std::size_t>(chosen)); });
                         });
}

// "3. 黑 Anna，白 Bert，+6.00（8 x 8，60 手）"
QString GameFileCommands::describe(std::size_t index) const
{
    const GameSummary& game = games_[index];
    const auto name = [this](const std::string& player) {
        return player.empty() ? tr("？") : QString::fromStdString(player);
    };
    const QString result = game.result.empty() ? tr("未下完") : QString::fromStdString(game.result);
    // The single arg(game.size) fills both %5 marks: index 2 with size 8 and 60 moves gives "3. …
    // 8 x 8，60 手".
    return tr("%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）")
        .arg(index + 1)
        .arg(name(game.black), name(game.white), result)
        .arg(game.size)
        .arg(game.moves);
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
        // The new name is taken only after a successful write, so a failed attempt leaves save()
        // with its former target. The file now holds just the game written, hence no list to
        // choose from.
        if (saveTo(path)) {
            gameFile_ = path;
            games_.clear();
        }
    });
}

bool GameFileCommands::saveTo(const QString& path)
{
    QString problem;
    try {
        // WriteGgf finishes before WriteFileWhole is entered, so a game that no record can hold
        // throws before the file is touched.
        problem = WriteFileWhole(path, WriteGgf(play_.game(), tagsToSave()));
    } catch (const GameRecordError& error) {
        problem = QString::fromStdString(error.what());
    }
    if (!problem.isEmpty()) {
        showError(tr("無法把棋譜存到 %1：%2").arg(path, problem));
        return false;
    }
    markSaved();
    return true;
}

// Keeps a copy, since the game in GamePlay goes on changing while this one is the mark to compare
// with.
void GameFileCommands::markSaved() { saved_ = play_.game(); }

bool GameFileCommands::unsaved() const
{
    // Compares the moves and the start, not current(): stepping through the same moves does not
    // count as a change. A game without moves has nothing to lose, whatever its start position.
    const Game& game = play_.game();
    return !game.moves().empty() &&
           (game.moves() != saved_.moves() || game.startPosition() != saved_.startPosition() ||
            game.startSide() != saved_.startSide());
}

// A record read keeps its own tags (players, ratings, clocks); a game of this program's gets its
// own.
RecordTags GameFileCommands::tagsToSave() const
{
    return opened_ ? TagsToSave(*opened_, play_.game()) : RecordNames::tagsOf(play_);
}

// The moves as one line (d3c5f6...), or as a GGF record for a game that began from a position of
// its own.
void GameFileCommands::copy()
{
    const Game& game = play_.game();
    try {
        const bool fromStart = game.startPosition() == Game::NewGame(game.board().BoardSize).startPosition() &&
                               game.startSide() == Side::Black;
        const std::string text = fromStart ? WriteMoveLine(game) : WriteGgf(game, tagsToSave());
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } catch (const GameRecordError& error) {
        showError(tr("無法複製棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

void GameFileCommands::paste(const std::function<void(std::function<void()>)>& mayDrop)
{
    if (play_.moveRunning() || play_.matchInProgress())
        return;
    mayDrop([this] {
        try {
            const std::string text = QGuiApplication::clipboard()->text().toStdString();
            // The clipboard is read only once the game may go, and a text that does not parse
            // throws before setGame. Only the game is taken from the record; its tags are not put
            // in opened_.
            play_.setGame(ReadPastedGame(text, play_.game().board().BoardSize).game);
        } catch (const GameRecordError& error) {
            showError(tr("無法貼上棋譜：%1").arg(QString::fromStdString(error.what())));
        }
    });
}

void GameFileCommands::showError(const QString& text) { platform_.showError(&window_, text); }

}  // namespace reversi
