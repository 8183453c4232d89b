#include "ui/GameMenus.h"

#include "board/Rules.h"
#include "play/GamePlay.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>

namespace reversi {

namespace {

// The platform's standard keys for an action, and the usual Linux desktop key among them, which a
// platform without a desktop theme does not name.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, QKeyCombination usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(QKeySequence(usual)))
        keys.prepend(QKeySequence(usual));
    return keys;
}

// An action of `menu` under the name that tests find it by, with the desktop's keys for it.
QAction* AddAction(QMenu* menu, const QString& text, const char* name, QList<QKeySequence> keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    return action;
}

QAction* AddCheckable(QMenu* menu, const QString& text, const char* name)
{
    QAction* action = AddAction(menu, text, name);
    action->setCheckable(true);
    return action;
}

// A dock's own show/hide action, under its menu text and the name tests find it by.
QAction* DockAction(QDockWidget& dock, const QString& text, const char* name)
{
    QAction* action = dock.toggleViewAction();
    action->setText(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

GameMenus::GameMenus(QMainWindow& window, QDockWidget& moveListDock, QDockWidget& gameGraphDock)
{
    QMenu* game = window.menuBar()->addMenu(tr("遊戲(&G)"));
    newBoard = AddAction(game, tr("新局(&N)"), "newBoardAction", KeysFor(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    open = AddAction(game, tr("開啟棋譜(&O)…"), "openAction", KeysFor(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    chooseGame = AddAction(game, tr("檔案中的其他棋局(&F)…"), "chooseGameAction");
    save = AddAction(game, tr("儲存棋譜(&S)"), "saveAction", KeysFor(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    saveAs = AddAction(game, tr("另存棋譜(&A)…"), "saveAsAction",
                       KeysFor(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    game->addSeparator();
    undo = AddAction(game, tr("悔棋(&U)"), "undoAction", KeysFor(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    redo = AddAction(game, tr("重下(&R)"), "redoAction", KeysFor(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    hint = AddAction(game, tr("提示(&H)"), "hintAction", {QKeySequence(Qt::Key_H)});
    pass = AddAction(game, tr("PASS(&P)"), "passAction", {QKeySequence(Qt::Key_P)});
    game->addSeparator();
    timePerMove = AddAction(game, tr("思考時間(&T)…"), "timePerMoveAction");
    exactEndgame = AddAction(game, tr("完美終盤(&E)…"), "exactEndgameAction");
    QMenu* strength = game->addMenu(tr("棋力(&L)"));
    classicStrength = AddCheckable(strength, tr("設計(&C)"), "classicStrengthAction");
    strongStrength = AddCheckable(strength, tr("強(&S)"), "strongStrengthAction");
    auto* strengths = new QActionGroup(strength);
    for (QAction* choice : {classicStrength, strongStrength})
        strengths->addAction(choice);
    classicStrength->setChecked(true);
    game->addSeparator();
    personPlays = AddCheckable(game, tr("由我下網路對戰(&I)"), "personPlaysAction");
    askBeforeDropping = AddCheckable(game, tr("放棄未存的棋局前先問我(&K)"), "askBeforeDroppingAction");
    askBeforeDropping->setChecked(true);
    game->addSeparator();
    quit = AddAction(game, tr("結束(&Q)"), "quitAction", KeysFor(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = window.menuBar()->addMenu(tr("編輯(&E)"));
    copy = AddAction(edit, tr("複製棋譜(&C)"), "copyAction", KeysFor(QKeySequence::Copy, Qt::CTRL | Qt::Key_C));
    paste = AddAction(edit, tr("貼上棋譜(&P)"), "pasteAction", KeysFor(QKeySequence::Paste, Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    setUpPosition = AddAction(edit, tr("擺放棋子(&S)…"), "setUpPositionAction");

    QMenu* view = window.menuBar()->addMenu(tr("檢視(&V)"));
    legalMoves = AddCheckable(view, tr("顯示合法棋步(&L)"), "legalMovesAction");
    lastMove = AddCheckable(view, tr("標示最後一手(&M)"), "lastMoveAction");
    analysis = AddCheckable(view, tr("分析(&A)"), "analysisAction");
    view->addSeparator();
    moveList = DockAction(moveListDock, tr("棋譜(&R)"), "moveListAction");
    gameGraph = DockAction(gameGraphDock, tr("局勢圖(&G)"), "gameGraphAction");
    view->addActions({moveList, gameGraph});

    QMenu* help = window.menuBar()->addMenu(tr("說明(&H)"));
    about = AddAction(help, tr("關於黑白棋(&A)"), "aboutAction");
    about->setMenuRole(QAction::AboutRole);
}

// Nothing that acts on the board while a move runs; no going back and forth, opening or pasting
// during a network match; and in a match the person plays, nothing but their move, or the
// computer's for them, when it is theirs to make.
void GameMenus::update(const GamePlay& play, bool gamesOffered)
{
    const bool idle = !play.moveRunning();
    const bool undoable = idle && !play.matchInProgress();
    const bool personsMatch = play.personPlaysMatch() && play.matchInProgress();
    const BoardModel& board = play.game().board();
    for (QAction* action : {newBoard, pass})
        action->setEnabled(idle && !personsMatch);
    for (QAction* action : {open, paste})
        action->setEnabled(undoable);
    chooseGame->setEnabled(undoable && gamesOffered);
    for (QAction* action : {save, saveAs, copy, timePerMove, exactEndgame, classicStrength, strongStrength})
        action->setEnabled(idle);
    setUpPosition->setEnabled(undoable);
    undo->setEnabled(undoable && play.game().canGoBack());
    redo->setEnabled(undoable && play.game().canGoForward());
    hint->setEnabled(idle && board.BoardSize > 0 && !play.gameOver());
    personPlays->setEnabled(!play.matchInProgress());
}

void GameMenus::selectStrength(Strength strength)
{
    (strength == Strength::Strong ? strongStrength : classicStrength)->setChecked(true);
}

}  // namespace reversi
