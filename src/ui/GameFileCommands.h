#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace reversi {

class GamePlay;
class Platform;

// Game → Open, Save and Save as, and Edit → Copy and Paste: the game in play to and from GGF files
// and the clipboard. A file or a text that does not read is reported in the error display, and
// the game in play stays.
class GameFileCommands : public QObject {
    Q_OBJECT

public:
    GameFileCommands(QWidget& window, GamePlay& play, Platform& platform);

    // Opens the game record at `path`; answers whether it opened.
    bool openGame(const QString& path);
    void open();
    void save();
    void saveAs();
    void copy();
    void paste();

private:
    bool saveTo(const QString& path);
    void showError(const QString& text);

    QWidget& window_;
    GamePlay& play_;
    Platform& platform_;
    // The file the game was opened from or last saved to.
    QString gameFile_;
};

}  // namespace reversi
