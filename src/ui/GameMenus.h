#pragma once

#include "engine/SearchLimits.h"

#include <QCoreApplication>

class QAction;
class QDockWidget;
class QMainWindow;

namespace reversi {

class GamePlay;

// The window's menus and their actions, with the standard keys of the desktop: the game (new, the
// game files, undo and redo, the hint, the pass (P, as the PASS button), how the computer thinks, who plays a network match), the
// edits of the clipboard, the marks on the board and the move list, and the About box.
class GameMenus {
    Q_DECLARE_TR_FUNCTIONS(GameMenus)

public:
    // Builds the menus in `window`'s menu bar; `moveList` and `gameGraph` give their own show/hide
    // actions.
    GameMenus(QMainWindow& window, QDockWidget& moveList, QDockWidget& gameGraph);

    // Offers every action exactly when it can act on the game as `play` has it now; `gamesOffered`:
    // the file last opened holds several games.
    void update(const GamePlay& play, bool gamesOffered);
    // Checks the choice of `strength` in Game → Strength.
    void selectStrength(Strength strength);

    QAction* newBoard;
    QAction* open;
    QAction* chooseGame;
    QAction* save;
    QAction* saveAs;
    QAction* undo;
    QAction* redo;
    QAction* hint;
    QAction* pass;
    QAction* timePerMove;
    QAction* exactEndgame;
    QAction* classicStrength;
    QAction* strongStrength;
    QAction* personPlays;
    QAction* askBeforeDropping;
    QAction* quit;
    QAction* copy;
    QAction* paste;
    QAction* setUpPosition;
    QAction* legalMoves;
    QAction* lastMove;
    QAction* analysis;
    QAction* moveList;
    QAction* gameGraph;
    QAction* about;
};

}  // namespace reversi
