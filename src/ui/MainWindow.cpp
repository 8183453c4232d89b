#include "ui/MainWindow.h"

#include "board/Rules.h"
#include "play/GamePlay.h"
#include "play/NetworkMatch.h"
#include "ui/Big5.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardView.h"
#include "ui/ClampingSpinBox.h"
#include "ui/GameFileCommands.h"
#include "ui/GameMenus.h"
#include "ui/GameStatusBar.h"
#include "ui/MoveListDock.h"
#include "ui/NetworkControls.h"
#include "ui/PanelLayout.h"
#include "ui/Platform.h"
#include "ui/RecordNames.h"
#include "ui/ScoreText.h"
#include "ui/Settings.h"
#include "ui/StatusCaption.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QIcon>
#include <QScreen>
#include <QSignalBlocker>

namespace reversi {

namespace {

// Room kept between the evaluation display and the right edge of the window.
constexpr int EvaluationMargin = 4;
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

// The names of the two sides in the window's own words: a text the person types that equals one
// of these names that side too, whatever language the window speaks.
const QString BlackSideOriginal = QStringLiteral("黑");
const QString WhiteSideOriginal = QStringLiteral("白");

}  // namespace

MainWindow::MainWindow(Platform& platform, Settings* settings, QWidget* parent)
    : QMainWindow(parent), platform_(platform), settings_(settings), play_(new GamePlay(this)),
      caption_(new StatusCaption(*play_, this))
{
    setWindowTitle(caption_->text());
    setWindowIcon(QIcon(QStringLiteral(":/icons/reversi.svg")));
    setFont(WindowFont());
    play_->setFlashPause(platform.flashPauseMs());
    play_->setDepth(Settings::DefaultDepth);
    createControls();
    menus_ = std::make_unique<GameMenus>(*this, *moveList_);
    files_ = new GameFileCommands(*this, *play_, platform_);
    setTabOrder();
    bindControls();
    bindMenus();
    followGamePlay();
    loadSettings();
    updateActions();
}

MainWindow::~MainWindow() = default;

const Game& MainWindow::game() const { return play_->game(); }

bool MainWindow::moveRunning() const { return play_->moveRunning(); }

void MainWindow::createControls()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFixedSize(PanelSize);
    setCentralWidget(panel);

    boardView_ = Place(new BoardView(panel, PictureSize), "boardView", {{10, 10}, PictureSize});
    boardSizeLabel_ = MakeLabel(panel, "boardSizeLabel", tr("遊戲格數"), {530, 10, 48, 12});
    boardSizeBox_ = Place(new ClampingSpinBox(MinBoardSize, MaxBoardSize, Settings::DefaultBoardSize, panel),
                          "boardSizeBox", {600, 10, 81, 21});
    newBoardButton_ = MakeButton(panel, "newBoardButton", tr("產生空白盤面"), 530, 50, 151);
    sideLabel_ = MakeLabel(panel, "sideLabel", tr("走方"), {530, 90, 24, 12});
    sideBox_ = Place(new QComboBox(panel), "sideBox", {600, 90, 81, 20});
    sideBox_->setEditable(true);
    sideBox_->addItems({sideName(Side::Black), sideName(Side::White)});
    sideBox_->setInsertPolicy(QComboBox::NoInsert);
    depthLabel_ = MakeLabel(panel, "depthLabel", tr("思考層數"), {530, 140, 48, 12});
    depthBox_ = Place(new ClampingSpinBox(0, MaxBoardSize, Settings::DefaultDepth, panel), "depthBox", {600, 140, 81, 21});
    computerMoveButton_ = MakeButton(panel, "computerMoveButton", tr("讓電腦下子"), 530, 170, 161);
    evaluationLabel_ = MakeLabel(panel, "evaluationLabel", tr("評估"), {664, 208, 24, 12});
    widenPanelFor(evaluationLabel_);
    traceBox_ = Place(new QCheckBox(tr("追蹤"), panel), "traceBox", {530, 210, 121, 21});
    passButton_ = MakeButton(panel, "passButton", tr("PASS"), 530, 240, 161);
    network_ = new NetworkControls(*panel, *play_, platform_, [this] { return boardSizeBox_->currentValue(); });
    statusBar_ = new GameStatusBar(this);
    setStatusBar(statusBar_);
    moveList_ = new MoveListDock(this);
    addDockWidget(Qt::RightDockWidgetArea, moveList_);
    moveList_->hide();
}

// The controls in their order, then the board for keyboard play.
void MainWindow::setTabOrder()
{
    QWidget* const order[] = {boardSizeBox_, newBoardButton_,        sideBox_,   computerMoveButton_,
                              traceBox_,     passButton_,            depthBox_,  network_->serverButton(),
                              network_->clientButton(), network_->addressBox(), boardView_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::bindControls()
{
    connect(boardView_, &BoardView::mouseDown, this, &MainWindow::onBoardPressed);
    connect(boardView_, &BoardView::cellChosen, this, &MainWindow::playCell);
    connect(newBoardButton_, &QPushButton::clicked, this, &MainWindow::onNewBoardClicked);
    connect(computerMoveButton_, &QPushButton::clicked, this, &MainWindow::onComputerMoveClicked);
    connect(passButton_, &QPushButton::clicked, this, &MainWindow::onPassClicked);
    connect(sideBox_, &QComboBox::editTextChanged, this, &MainWindow::onSideTextEdited);
    connect(moveList_, &MoveListDock::pointChosen, this, &MainWindow::onPointChosen);
    // The computer reads the depth as the box will settle it, typed or not, also while it thinks.
    connect(depthBox_, &ClampingSpinBox::currentValueChanged, play_, &GamePlay::setDepth);
    connect(traceBox_, &QCheckBox::toggled, this, [this](bool on) { play_->setTrace(on); });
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
    connect(menus_->timePerMove, &QAction::triggered, this, &MainWindow::onTimePerMove);
    connect(menus_->exactEndgame, &QAction::triggered, this, &MainWindow::onExactEndgame);
    connect(menus_->personPlays, &QAction::toggled, play_, &GamePlay::setPersonPlaysMatch);
    connect(menus_->quit, &QAction::triggered, this, &QWidget::close);
    connect(menus_->about, &QAction::triggered, this, &MainWindow::onAbout);
    for (QAction* mark : {menus_->legalMoves, menus_->lastMove})
        connect(mark, &QAction::toggled, this, [this] {
            if (!play_->moveRunning())
                paintBoard();
        });
}

void MainWindow::followGamePlay()
{
    statusBar_->follow(*play_);
    for (const auto changed : {&StatusCaption::statusChanged, &StatusCaption::progressChanged})
        connect(caption_, changed, this, &QWidget::setWindowTitle);
    connect(play_, &GamePlay::newGameStarted, this, [this] { boardSizeBox_->setValue(game().board().BoardSize); });
    connect(play_, &GamePlay::gameChanged, this, &MainWindow::onGameChanged);
    connect(play_, &GamePlay::pointChanged, this, &MainWindow::onPointChanged);
    connect(play_, &GamePlay::moveStarted, this, &MainWindow::onMoveStarted);
    connect(play_, &GamePlay::moveEnded, this, &MainWindow::onMoveEnded);
    connect(play_, &GamePlay::boardShown, this, [this](const BoardModel& board) { paintPosition(board, false); });
    connect(play_, &GamePlay::evaluated, this,
            [this](const MoveScore& score) { showEvaluationText(ScoreText::evaluation(score)); });
    connect(play_, &GamePlay::hintFound, this, &MainWindow::paintBoard);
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
    placeOnScreen();
    // The window opens with the focus on the first of its controls, the size box.
    boardSizeBox_->setFocus();
    play_->newBoard(boardSizeBox_->currentValue());
    if (settings_ && !settings_->writable())
        statusBar_->showMessage(tr("設定無法存到 %1：這次的設定在結束後不會留下。").arg(settings_->fileName()),
                                SettingsWarningMs);
}

// Where the window stood last time, when that is still on a screen; otherwise the middle of the
// screen.
void MainWindow::placeOnScreen()
{
    const std::optional<QPoint> remembered = settings_ ? settings_->windowPosition() : std::nullopt;
    if (remembered && QGuiApplication::screenAt(*remembered + QPoint(1, 1))) {
        move(*remembered);
        return;
    }
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::loadSettings()
{
    if (!settings_)
        return;
    boardSizeBox_->setValue(settings_->boardSize());
    depthBox_->setValue(settings_->depth());
    traceBox_->setChecked(settings_->trace());
    network_->setPartnerAddress(settings_->partnerAddress());
    setPort(static_cast<quint16>(settings_->port()));
    menus_->legalMoves->setChecked(settings_->showLegalMoves());
    menus_->lastMove->setChecked(settings_->markLastMove());
    moveList_->setVisible(settings_->showMoveList());
    menus_->personPlays->setChecked(settings_->personPlaysMatch());
    menus_->askBeforeDropping->setChecked(settings_->askBeforeDropping());
    play_->setSecondsPerMove(settings_->secondsPerMove());
    play_->setExactEmpties(settings_->exactEmpties());
}

void MainWindow::saveSettings()
{
    if (!settings_)
        return;
    const ComputerSettings computer = play_->computerSettings();
    settings_->setBoardSize(boardSizeBox_->currentValue());
    settings_->setDepth(depthBox_->currentValue());
    settings_->setTrace(traceBox_->isChecked());
    settings_->setPartnerAddress(network_->partnerAddress());
    settings_->setPort(port());
    settings_->setShowLegalMoves(menus_->legalMoves->isChecked());
    settings_->setMarkLastMove(menus_->lastMove->isChecked());
    settings_->setShowMoveList(moveList_->isVisible());
    settings_->setPersonPlaysMatch(menus_->personPlays->isChecked());
    settings_->setAskBeforeDropping(menus_->askBeforeDropping->isChecked());
    settings_->setSecondsPerMove(computer.secondsPerMove);
    settings_->setExactEmpties(computer.exactEmpties);
    settings_->setWindowPosition(pos());
    settings_->sync();
}

void MainWindow::setPort(quint16 port) { play_->match().setPort(port); }

quint16 MainWindow::port() const { return play_->match().port(); }

void MainWindow::setDepth(int depth) { depthBox_->setValue(depth); }

int MainWindow::depth() const { return depthBox_->currentValue(); }

void MainWindow::setSecondsPerMove(double seconds) { play_->setSecondsPerMove(seconds); }

void MainWindow::setExactEmpties(int empties) { play_->setExactEmpties(empties); }

void MainWindow::setThreads(int threads) { play_->setThreads(threads); }

void MainWindow::startNewBoardOfSize(int size)
{
    boardSizeBox_->setValue(size);
    onNewBoardClicked();
}

void MainWindow::setListenAddress(const QHostAddress& address) { play_->match().setListenAddress(address); }

void MainWindow::startServer() { network_->startServer(); }

void MainWindow::startClient(const QString& host)
{
    network_->setPartnerAddress(host);
    network_->startClient();
}

quint16 MainWindow::serverPort() const { return play_->match().serverPort(); }

void MainWindow::showGame(const Game& game) { play_->setGame(game); }

bool MainWindow::openGame(const QString& path) { return files_->openGame(path); }

RecordTags MainWindow::recordTags() const { return RecordNames::tagsOf(*play_); }

void MainWindow::onNewBoardClicked()
{
    if (!play_->moveRunning())
        whenUnsavedMayGo([this] { play_->newBoard(boardSizeBox_->currentValue()); });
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

// The person's text in the side selector: the name of a side in either language names that side;
// any other text stands for Black, and is kept as typed for the network's init message.
void MainWindow::onSideTextEdited(const QString& text)
{
    const bool white = text == sideName(Side::White) || text == WhiteSideOriginal;
    const bool namesSide = white || text == sideName(Side::Black) || text == BlackSideOriginal;
    play_->setSideToMove(white ? Side::White : Side::Black, namesSide ? std::string() : ToBig5(text));
}

// A position chosen in the move list is shown; the list goes back to the current point when the
// game cannot go there now.
void MainWindow::onPointChosen(int point)
{
    play_->goTo(point);
    if (game().current() != point)
        moveList_->showGame(game());
}

// The thinking time per move: 0 leaves the depth box in charge.
void MainWindow::onTimePerMove()
{
    platform_.askNumber(this,
                        {tr("思考時間"), tr("電腦每一步思考的秒數（0：依搜尋深度）："),
                         play_->computerSettings().secondsPerMove, 0, Settings::MaxSecondsPerMove,
                         Settings::SecondsDecimals},
                        [this](double seconds) { play_->setSecondsPerMove(seconds); });
}

// The number of empty cells from which the computer plays a perfect endgame: 0 never does.
void MainWindow::onExactEndgame()
{
    platform_.askNumber(this,
                        {tr("完美終盤"), tr("剩下幾個空格時電腦改以精確計算下完（0：不使用）："),
                         double(play_->computerSettings().exactEmpties), 0, double(Settings::MaxExactEmpties), 0},
                        [this](double empties) { play_->setExactEmpties(static_cast<int>(empties)); });
}

void MainWindow::onAbout()
{
    platform_.showAbout(
        this, tr("關於黑白棋"),
        tr("<h3>黑白棋 %1</h3>"
           "<p>在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。</p>"
           "<p><b>規則：</b>黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），"
           "被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，"
           "子多的一方獲勝。</p>"
           "<p>以 MIT 授權條款發行。</p>")
            .arg(QStringLiteral(REVERSI_VERSION)));
}

// The selector shows the game's side to move (a text the person typed gives way to it), and the
// board and the move list the game as it is.
void MainWindow::onGameChanged()
{
    const QSignalBlocker quiet(sideBox_);
    sideBox_->setEditText(sideName(game().sideToMove()));
    moveList_->showGame(game());
    paintBoard();
    updateActions();
}

// The evaluation and the board as they belong to the game's current point.
void MainWindow::onPointChanged()
{
    showLastEvaluation();
    paintBoard();
    updateActions();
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
    paintBoard();
    updateActions();
    if (focusBeforeMove_ && focusBeforeMove_->isEnabled())
        focusBeforeMove_->setFocus(Qt::OtherFocusReason);
}

// The board as the game holds it. The marks a person asked for are painted only while no move
// runs: in the middle of one they would belong to no position the person can play on.
void MainWindow::paintBoard() { paintPosition(game().board(), !play_->moveRunning()); }

void MainWindow::paintPosition(const BoardModel& board, bool withMarks)
{
    if (board.BoardSize == 0)
        return;  // no board before the window is first shown
    boardView_->setBoardSize(board.BoardSize);
    PaintGrid(boardView_->canvas(), board.BoardSize);
    PaintStones(boardView_->canvas(), board);
    if (withMarks)
        PaintMarks(boardView_->canvas(), board.BoardSize, marks());
    boardView_->update();
}

BoardMarks MainWindow::marks() const
{
    BoardMarks marks;
    const BoardModel& board = game().board();
    const char colour = Colour(game().sideToMove());
    if (menus_->legalMoves->isChecked() && BoardResult(board) == Undecided)
        for (int x = 0; x < board.BoardSize; ++x)
            for (int y = 0; y < board.BoardSize; ++y)
                if (CanPlace(board, colour, x, y))
                    marks.legalMoves.emplace_back(x, y);
    if (menus_->lastMove->isChecked()) {
        for (int i = game().current() - 1; i >= 0; --i) {
            if (const Move& move = game().moves()[static_cast<std::size_t>(i)]; !move.isPass()) {
                marks.lastMove = {move.x, move.y};
                break;
            }
        }
    }
    if (const auto& hint = play_->hint())
        marks.hint = QPoint(hint->first, hint->second);
    return marks;
}

// The evaluation display shows the score of the computer's last move up to the current point.
void MainWindow::showLastEvaluation()
{
    for (int i = game().current() - 1; i >= 0; --i) {
        if (const Move& move = game().moves()[static_cast<std::size_t>(i)]; move.score) {
            showEvaluationText(ScoreText::evaluation(*move.score));
            return;
        }
    }
    showEvaluationText(tr("評估"));
}

// The evaluation display grows with its text. It stands at the right edge of the panel, so a text
// that needs more room (an English one, a long score) widens the panel, and the window with it;
// it never narrows again, so that the controls do not jump about.
void MainWindow::showEvaluationText(const QString& text)
{
    evaluationLabel_->setText(text);
    evaluationLabel_->adjustSize();
    widenPanelFor(evaluationLabel_);
}

void MainWindow::widenPanelFor(const QWidget* control)
{
    QWidget* panel = centralWidget();
    const int needed = control->geometry().right() + 1 + EvaluationMargin;
    if (needed > panel->width())
        panel->setFixedWidth(needed);
}

// Every control is offered exactly when it can act: nothing that acts on the board while a move
// runs, and in a match the person plays, nothing but their move, or the computer's for them, when
// it is theirs to make.
void MainWindow::updateActions()
{
    menus_->update(*play_, files_->offersGames());
    network_->update();
    const bool idle = !play_->moveRunning();
    const bool personsMatch = play_->personPlaysMatch() && play_->matchInProgress();
    for (QWidget* control : std::initializer_list<QWidget*>{newBoardButton_, passButton_, sideBox_})
        control->setEnabled(idle && !personsMatch);
    computerMoveButton_->setEnabled(idle && play_->personsTurn());
    moveList_->widget()->setEnabled(idle && !play_->matchInProgress());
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
    saveSettings();
    QMainWindow::closeEvent(event);
}

QString MainWindow::sideName(Side side) const { return StatusCaption::sideName(side); }

}  // namespace reversi
