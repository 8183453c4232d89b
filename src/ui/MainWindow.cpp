#include "ui/MainWindow.h"

#include "play/GamePlay.h"
#include "play/GameReview.h"
#include "play/NetworkMatch.h"
#include "ui/BoardAnnouncer.h"
#include "ui/BoardPainter.h"
#include "ui/BoardPanel.h"
#include "ui/BoardView.h"
#include "ui/ClampingSpinBox.h"
#include "ui/ControlColumn.h"
#include "ui/GameDialogs.h"
#include "ui/GameFileCommands.h"
#include "ui/GameGraphDock.h"
#include "ui/GameMenus.h"
#include "ui/GameStatusBar.h"
#include "ui/MoveListDock.h"
#include "ui/NetworkControls.h"
#include "ui/PositionEditor.h"
#include "ui/Platform.h"
#include "ui/RecordNames.h"
#include "ui/Settings.h"
#include "ui/StatusCaption.h"
#include "ui/Translations.h"
#include "ui/WindowSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>

namespace reversi {

namespace {

// How long the status bar says that the settings cannot be kept, once at the start, and that a
// file holds several games.
constexpr int SettingsWarningMs = 20000;
constexpr int GamesNoteMs = 10000;

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(12);
    return font;
}


}  // namespace

MainWindow::MainWindow(Platform& platform, Settings* settings, QWidget* parent)
    : QMainWindow(parent), platform_(platform), settings_(settings), play_(new GamePlay(this)),
      caption_(new StatusCaption(*play_, this))
{
    setWindowTitle(caption_->text());
    setWindowIcon(QIcon(QStringLiteral(":/icons/reversi.svg")));
    // The window's own font is the one its Chinese texts were laid out in; in another language the
    // desktop's interface font reads better.
    if (Translations::current() == Language::TraditionalChinese)
        setFont(WindowFont());
    play_->setFlashPause(platform.flashPauseMs());
    play_->setDepth(Settings::DefaultDepth);
    createControls();
    menus_ = std::make_unique<GameMenus>(*this, *moveList_, *graph_);
    files_ = new GameFileCommands(*this, *play_, platform_);
    painter_ = new BoardPainter(*play_, *menus_, *boardView_, this);
    windowSettings_ = new WindowSettings(*this, settings, *play_, *controls_, *menus_, *moveList_, *graph_, *review_);
    setTabOrder();
    bindControls();
    bindMenus();
    followGamePlay();
    windowSettings_->load();
    updateActions();
    // The size it opens with, with or without a window manager to give it one.
    resize(sizeHint());
}

// The docks hide as the window's widgets go: what they would tell the window then it no longer hears.
MainWindow::~MainWindow()
{
    for (QObject* dock : std::initializer_list<QObject*>{moveList_, graph_})
        dock->disconnect();
    play_->stop();
}

const Game& MainWindow::game() const { return play_->game(); }

bool MainWindow::moveRunning() const { return play_->moveRunning(); }

void MainWindow::createControls()
{
    controls_ = new ControlColumn(*play_, platform_);
    auto* panel = new BoardPanel(this, controls_, controls_->neededWidth());
    boardView_ = panel->board();
    setCentralWidget(panel);
    statusBar_ = new GameStatusBar(this);
    setStatusBar(statusBar_);
    moveList_ = new MoveListDock(this);
    addDockWidget(Qt::RightDockWidgetArea, moveList_);
    moveList_->hide();
    review_ = new GameReview(*play_, this);
    graph_ = new GameGraphDock(this, *play_, *review_);
    addDockWidget(Qt::RightDockWidgetArea, graph_);
    graph_->hide();
}

// The controls in their order, then the board for keyboard play.
void MainWindow::setTabOrder()
{
    const QList<QWidget*> order = controls_->tabOrder() << boardView_;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::bindControls()
{
    connect(boardView_, &BoardView::mouseDown, this, &MainWindow::onBoardPressed);
    connect(boardView_, &BoardView::cellChosen, this, &MainWindow::playCell);
    connect(boardView_, &BoardView::resized, painter_, &BoardPainter::paintBoard);
    connect(boardView_, &BoardView::styleChanged, this, [this] {
        if (!play_->moveRunning())
            painter_->paintBoard();
    });
    connect(controls_, &ControlColumn::newBoardClicked, this, &MainWindow::onNewBoardClicked);
    connect(controls_, &ControlColumn::computerMoveClicked, this, &MainWindow::onComputerMoveClicked);
    connect(controls_, &ControlColumn::passClicked, this, &MainWindow::onPassClicked);
    connect(moveList_, &MoveListDock::pointChosen, this, &MainWindow::onPointChosen);
}

void MainWindow::bindMenus()
{
    const auto mayDrop = [this](std::function<void()> action) { whenUnsavedMayGo(std::move(action)); };
    connect(menus_->newBoard, &QAction::triggered, this, &MainWindow::onNewBoardClicked);
    connect(menus_->open, &QAction::triggered, files_, [this, mayDrop] { files_->open(mayDrop); });
    connect(menus_->chooseGame, &QAction::triggered, files_, [this, mayDrop] { files_->chooseGame(mayDrop); });
    connect(menus_->save, &QAction::triggered, files_, &GameFileCommands::save);
    connect(menus_->saveAs, &QAction::triggered, files_, &GameFileCommands::saveAs);
    connect(menus_->copy, &QAction::triggered, files_, &GameFileCommands::copy);
    connect(menus_->paste, &QAction::triggered, files_, [this, mayDrop] { files_->paste(mayDrop); });
    connect(menus_->undo, &QAction::triggered, play_, &GamePlay::undo);
    connect(menus_->redo, &QAction::triggered, play_, &GamePlay::redo);
    connect(menus_->hint, &QAction::triggered, play_, &GamePlay::askHint);
    connect(menus_->pass, &QAction::triggered, this, &MainWindow::onPassClicked);
    connect(menus_->timePerMove, &QAction::triggered, this,
            [this] { GameDialogs::askTimePerMove(*this, platform_, *play_); });
    connect(menus_->exactEndgame, &QAction::triggered, this,
            [this] { GameDialogs::askExactEndgame(*this, platform_, *play_); });
    connect(menus_->personPlays, &QAction::toggled, play_, &GamePlay::setPersonPlaysMatch);
    connect(menus_->strongStrength, &QAction::toggled, this,
            [this](bool strong) { play_->setStrength(strong ? Strength::Strong : Strength::Classic); });
    connect(menus_->analysis, &QAction::toggled, this, [this](bool on) {
        play_->setAnalysis(on);
        controls_->showAnalysisLegend(on);
        painter_->paintBoard();
    });
    connect(menus_->setUpPosition, &QAction::triggered, this, &MainWindow::onSetUpPosition);
    connect(menus_->quit, &QAction::triggered, this, &QWidget::close);
    connect(menus_->about, &QAction::triggered, this, [this] { GameDialogs::showAbout(*this, platform_); });
    for (QAction* mark : {menus_->legalMoves, menus_->lastMove})
        connect(mark, &QAction::toggled, this, [this] {
            if (!play_->moveRunning())
                painter_->paintBoard();
        });
}

void MainWindow::followGamePlay()
{
    statusBar_->follow(*play_);
    new BoardAnnouncer(*play_, *statusBar_, *boardView_, this);
    for (const auto changed : {&StatusCaption::statusChanged, &StatusCaption::progressChanged})
        connect(caption_, changed, this, &QWidget::setWindowTitle);
    connect(play_, &GamePlay::newGameStarted, this,
            [this] { controls_->sizeBox()->setValue(game().board().BoardSize); });
    connect(play_, &GamePlay::gameChanged, this, &MainWindow::onGameChanged);
    connect(play_, &GamePlay::pointChanged, this, &MainWindow::onPointChanged);
    connect(play_, &GamePlay::moveStarted, this, &MainWindow::onMoveStarted);
    connect(play_, &GamePlay::moveEnded, this, &MainWindow::onMoveEnded);
    connect(play_, &GamePlay::boardShown, this,
            [this](const BoardModel& board) { painter_->paintPosition(board, false); });
    connect(play_, &GamePlay::evaluated, controls_, &ControlColumn::showEvaluation);
    connect(play_, &GamePlay::hintFound, painter_, &BoardPainter::paintBoard);
    connect(play_, &GamePlay::analysisChanged, painter_, &BoardPainter::paintBoard);
    connect(graph_, &GameGraphDock::pointChosen, this, &MainWindow::onPointChosen);
    connect(graph_, &GameGraphDock::mistakesChanged, this, [this] { moveList_->showMistakes(graph_->mistakes()); });
    connect(&play_->match(), &NetworkMatch::connectionsChanged, this, &MainWindow::updateActions);
    connect(files_, &GameFileCommands::opened, this, [this](int games, int index) {
        if (games > 1 && index == 0)
            statusBar_->showMessage(
                tr("這個檔案有 %1 局棋，已開啟第 1 局；「遊戲 → 檔案中的其他棋局」可以換一局。").arg(games), GamesNoteMs);
        updateActions();
    });
    connect(&play_->match(), &NetworkMatch::partnerLeft, this, &MainWindow::updateActions);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    windowSettings_->fitScreen();
    windowSettings_->placeOnScreen();
    // The window opens with the focus on the first of its controls, the size box.
    controls_->sizeBox()->setFocus();
    play_->newBoard(controls_->sizeBox()->currentValue());
    if (settings_ && !settings_->writable())
        statusBar_->showMessage(tr("設定無法存到 %1：這次的設定在結束後不會留下。").arg(settings_->fileName()),
                                SettingsWarningMs);
}

void MainWindow::setPort(quint16 port) { play_->match().setPort(port); }

quint16 MainWindow::port() const { return play_->match().port(); }

void MainWindow::setDepth(int depth) { controls_->depthBox()->setValue(depth); }

int MainWindow::depth() const { return controls_->depthBox()->currentValue(); }

void MainWindow::setSecondsPerMove(double seconds) { play_->setSecondsPerMove(seconds); }

void MainWindow::setExactEmpties(int empties) { play_->setExactEmpties(empties); }

void MainWindow::setThreads(int threads) { play_->setThreads(threads); }

void MainWindow::setStrength(Strength strength) { menus_->selectStrength(strength); }

void MainWindow::startNewBoardOfSize(int size)
{
    controls_->sizeBox()->setValue(size);
    onNewBoardClicked();
}

void MainWindow::setListenAddress(const QHostAddress& address) { play_->match().setListenAddress(address); }

void MainWindow::startServer() { controls_->network()->startServer(); }

void MainWindow::startClient(const QString& host)
{
    controls_->network()->setPartnerAddress(host);
    controls_->network()->startClient();
}

quint16 MainWindow::serverPort() const { return play_->match().serverPort(); }

void MainWindow::showGame(const Game& game) { play_->setGame(game); }

bool MainWindow::openGame(const QString& path) { return files_->openGame(path); }

RecordTags MainWindow::recordTags() const { return RecordNames::tagsOf(*play_); }

void MainWindow::onNewBoardClicked()
{
    if (!play_->moveRunning())
        whenUnsavedMayGo([this] { play_->newBoard(controls_->sizeBox()->currentValue()); });
}

void MainWindow::onBoardPressed(Qt::MouseButton, int pixelX, int pixelY)
{
    const int boardSize = game().board().BoardSize;
    if (boardSize == 0)
        return;
    playCell(pixelX / (boardView_->width() / boardSize), pixelY / (boardView_->height() / boardSize));
}

// The person's move on (x, y), from a click or from the keyboard.
void MainWindow::playCell(int x, int y)
{
    if (play_->moveRunning() || game().board().BoardSize == 0)
        return;
    switch (play_->refusal(x, y)) {
    case GamePlay::Refusal::PartnersTurn: statusBar_->showPartnersTurn(); return;
    case GamePlay::Refusal::Illegal: platform_.messageBox(this, tr("無法下這裡")); return;
    case GamePlay::Refusal::None: break;
    }
    whenLaterMovesMayGo([this, x, y] { play_->playCell(x, y); });
}

void MainWindow::onComputerMoveClicked()
{
    if (!play_->moveRunning())
        whenLaterMovesMayGo([this] { play_->computerMove(); });
}

void MainWindow::onPassClicked()
{
    if (!play_->moveRunning())
        whenLaterMovesMayGo([this] { play_->pass(); });
}

void MainWindow::whenLaterMovesMayGo(std::function<void()> move)
{
    if (!play_->dropsLaterMoves()) {
        move();
        return;
    }
    const int later = static_cast<int>(game().moves().size()) - game().current();
    askFirst(tr("從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？", nullptr, later), std::move(move));
}

void MainWindow::whenUnsavedMayGo(std::function<void()> action)
{
    if (!menus_->askBeforeDropping->isChecked() || !files_->unsaved()) {
        action();
        return;
    }
    askFirst(tr("這一局還沒有存檔。要放棄它嗎？"), std::move(action));
}

void MainWindow::askFirst(const QString& question, std::function<void()> agreed)
{
    const int revision = play_->revision();
    play_->holdPartner();
    platform_.ask(this, question, [this, revision, agreed = std::move(agreed)](bool yes) {
        play_->releasePartner();
        // What the person agreed to holds only for the game as it was when asked.
        if (yes && play_->revision() == revision && !play_->moveRunning())
            agreed();
    });
}

// A position chosen in the move list is shown; the list goes back to the current point when the
// game cannot go there now.
void MainWindow::onPointChosen(int point)
{
    play_->goTo(point);
    if (game().current() != point)
        moveList_->showGame(game());
}

// The selector shows the game's side to move (a text the person typed gives way to it), and the
// board and the move list the game as it is.
void MainWindow::onGameChanged()
{
    controls_->showSide(game().sideToMove());
    moveList_->showGame(game());
    painter_->paintBoard();
    updateActions();
}

// The evaluation and the board as they belong to the game's current point.
void MainWindow::onPointChanged()
{
    controls_->showLastEvaluation(game());
    painter_->paintBoard();
    updateActions();
}

void MainWindow::onSetUpPosition()
{
    if (play_->moveRunning() || play_->matchInProgress())
        return;
    auto* editor = new PositionEditor(this, game().board(), game().sideToMove());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &PositionEditor::startChosen, this, [this](const BoardModel& position, Side toMove) {
        whenUnsavedMayGo([this, position, toMove] { play_->setGame(Game(position, toMove)); });
    });
    editor->open();
}

// The controls the move greys would push the focus on to the next control that is not greyed (the
// depth box), where the game's keys would act on the box: it goes back once the move has ended.
void MainWindow::onMoveStarted()
{
    focusBeforeMove_ = focusWidget();
    boardView_->setCursor(Qt::BusyCursor);
    updateActions();
}

void MainWindow::onMoveEnded()
{
    boardView_->unsetCursor();
    painter_->paintBoard();
    updateActions();
    if (focusBeforeMove_ && focusBeforeMove_->isEnabled())
        focusBeforeMove_->setFocus(Qt::OtherFocusReason);
}

// Every control and action is offered exactly when it can act on the game: in one place.
void MainWindow::updateActions()
{
    menus_->update(*play_, files_->offersGames());
    controls_->update(*play_);
    moveList_->widget()->setEnabled(!play_->moveRunning() && !play_->matchInProgress());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!closeAgreed_ && menus_->askBeforeDropping->isChecked() && files_->unsaved()) {
        event->ignore();
        play_->holdPartner();
        platform_.ask(this, tr("這一局還沒有存檔。要結束並放棄它嗎？"), [this](bool yes) {
            play_->releasePartner();
            closeAgreed_ = yes;
            // Not from inside the answer, which may come while this close is still under way.
            if (yes)
                QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        });
        return;
    }
    // A running search stops at once, so the program ends without waiting for it.
    play_->stop();
    windowSettings_->save();
    QMainWindow::closeEvent(event);
}

}  // namespace reversi
