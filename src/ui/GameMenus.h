#pragma once

#include <QCoreApplication>

class QAction;
class QDockWidget;
class QMainWindow;

namespace reversi {

class GamePlay;

// The window's menus and their actions, with the standard keys of the desktop: the game (new, the
// game files, undo and redo, the hint, how the computer thinks, who plays a network match), the
// edits of the clipboard, the marks on the board and the move list, and the About box.
class GameMenus {
    Q_DECLARE_TR_FUNCTIONS(GameMenus)

public:
    // Builds the menus in `window`'s menu bar; `moveList` gives its own show/hide action.
    GameMenus(QMainWindow& window, QDockWidget& moveList);

    // Offers every action exactly when it can act on the game as `play` has it now; `gamesOffered`:
    // the file last opened holds several games.
    void update(const GamePlay& play, bool gamesOffered);

    QAction* newBoard;
    QAction* open;
    QAction* chooseGame;
    QAction* save;
    QAction* saveAs;
    QAction* undo;
    QAction* redo;
    QAction* hint;
    QAction* timePerMove;
    QAction* exactEndgame;
    QAction* personPlays;
    QAction* askBeforeDropping;
    QAction* quit;
    QAction* copy;
    QAction* paste;
    QAction* legalMoves;
    QAction* lastMove;
    QAction* moveList;
    QAction* about;
};

}  // namespace reversi
