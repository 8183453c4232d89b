#pragma once

#include "board/Ggf.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace reversi {

class GamePlay;
class Platform;

// Game → Open, Save and Save as, Edit → Copy and Paste, and the choice of another game of a file
// of several: the game in play to and from GGF files and the clipboard. A file or a text that does
// not read is reported in the error display, and the game in play stays. A game opened from a
// record is saved with the record's own tags and the notes of its moves.
class GameFileCommands : public QObject {
    Q_OBJECT

public:
    GameFileCommands(QWidget& window, GamePlay& play, Platform& platform);

    // Opens game `index` of the record at `path`; answers whether it opened.
    bool openGame(const QString& path, std::size_t index = 0);
    // The intents; open and paste run `mayDrop` first, which runs what it is given once the game in
    // play may go.
    void open(const std::function<void(std::function<void()>)>& mayDrop);
    void save();
    void saveAs();
    void copy();
    void paste(const std::function<void(std::function<void()>)>& mayDrop);
    // Offers the games of the file last opened, when it holds several.
    void chooseGame(const std::function<void(std::function<void()>)>& mayDrop);

    // The game in play holds moves that no file has: dropping it loses them.
    bool unsaved() const;
    // The file last opened holds several games.
    bool offersGames() const { return games_.size() > 1; }

signals:
    // Game `index` of a file of `games` is in play.
    void opened(int games, int index);

private:
    bool saveTo(const QString& path);
    void markSaved();
    RecordTags tagsToSave() const;
    QString describe(std::size_t index) const;
    void showError(const QString& text);

    QWidget& window_;
    GamePlay& play_;
    Platform& platform_;
    // The file the game was opened from or last saved to, and the games it held when opened.
    QString gameFile_;
    std::vector<GameSummary> games_;
    // The record the game in play was read from, until another game takes its place.
    std::optional<GameRecord> opened_;
    // What the file holds of the game in play, as it was last opened or saved.
    Game saved_;
};

}  // namespace reversi
