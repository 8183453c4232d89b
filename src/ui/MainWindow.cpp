#include "ui/MainWindow.h"

#include "board/GameRecordError.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "net/ClientSocket.h"
#include "net/MatchMessages.h"
#include "net/ServerSocket.h"
#include "ui/Big5.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardView.h"
#include "ui/ClampingSpinBox.h"
#include "ui/GameFiles.h"
#include "ui/GameStatusBar.h"
#include "ui/MoveListDock.h"
#include "ui/Platform.h"
#include "ui/ScoreText.h"
#include "ui/Settings.h"
#include "ui/SocketErrorText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <ctime>

namespace reversi {

namespace {

constexpr int DefaultBoardSize = 6;
constexpr int DefaultDepth = 4;
constexpr int ButtonHeight = 31;
// Room kept between the evaluation display and the right edge of the window.
constexpr int EvaluationMargin = 4;

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(12);
    return font;
}

// Puts a control at its place in the panel, under the name that tests and style sheets find it by.
template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label is as wide as its text needs, at least the width of its place, as a translated text may be
// longer than the original.
QLabel* MakeLabel(QWidget* panel, const char* name, const QString& text, QRect geometry)
{
    QLabel* label = Place(new QLabel(text, panel), name, geometry);
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QPushButton* MakeButton(QWidget* panel, const char* name, const QString& text, int left, int top, int width)
{
    return Place(new QPushButton(text, panel), name, {left, top, width, ButtonHeight});
}

// The names of the two sides in the design's own words: a text the person types that equals one of
// these names that side too, whatever language the window speaks.
// The platform's standard keys for an action, and the usual Linux desktop key among them, which a
// platform without a desktop theme does not name.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, QKeyCombination usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(QKeySequence(usual)))
        keys.prepend(QKeySequence(usual));
    return keys;
}

const QString BlackSideOriginal = QStringLiteral("黑");
const QString WhiteSideOriginal = QStringLiteral("白");

}  // namespace

// Marks a running move: input that could act on the board is held off until it ends.
class MainWindow::MoveScope {
public:
    explicit MoveScope(MainWindow& window) : window_(window) { window_.beginMove(); }
    ~MoveScope() { window_.endMove(); }
    MoveScope(const MoveScope&) = delete;
    MoveScope& operator=(const MoveScope&) = delete;

private:
    MainWindow& window_;
};

MainWindow::MainWindow(Platform& platform, Settings* settings, QWidget* parent)
    : QMainWindow(parent), platform_(platform), settings_(settings)
{
    setWindowTitle(tr("黑白棋"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/reversi.svg")));
    setFont(WindowFont());
    createControls();
    createMenus();
    setTabOrder();
    bindEvents();
    loadSettings();
    updateActions();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFixedSize(PanelSize);
    setCentralWidget(panel);

    boardView_ = Place(new BoardView(panel, PictureSize), "boardView", {{10, 10}, PictureSize});
    boardSizeLabel_ = MakeLabel(panel, "boardSizeLabel", tr("遊戲格數"), {530, 10, 48, 12});
    boardSizeBox_ = Place(new ClampingSpinBox(MinBoardSize, MaxBoardSize, DefaultBoardSize, panel),
                          "boardSizeBox", {600, 10, 81, 21});
    newBoardButton_ = MakeButton(panel, "newBoardButton", tr("產生空白盤面"), 530, 50, 151);
    sideLabel_ = MakeLabel(panel, "sideLabel", tr("走方"), {530, 90, 24, 12});
    sideBox_ = Place(new QComboBox(panel), "sideBox", {600, 90, 81, 20});
    sideBox_->setEditable(true);
    sideBox_->addItems({sideName(Side::Black), sideName(Side::White)});
    sideBox_->setInsertPolicy(QComboBox::NoInsert);
    depthLabel_ = MakeLabel(panel, "depthLabel", tr("思考層數"), {530, 140, 48, 12});
    depthBox_ = Place(new ClampingSpinBox(0, MaxBoardSize, DefaultDepth, panel), "depthBox", {600, 140, 81, 21});
    computerMoveButton_ = MakeButton(panel, "computerMoveButton", tr("讓電腦下子"), 530, 170, 161);
    evaluationLabel_ = MakeLabel(panel, "evaluationLabel", tr("評估"), {664, 208, 24, 12});
    widenPanelFor(evaluationLabel_);
    traceBox_ = Place(new QCheckBox(tr("追蹤"), panel), "traceBox", {530, 210, 121, 21});
    passButton_ = MakeButton(panel, "passButton", tr("PASS"), 530, 240, 161);
    serverButton_ = MakeButton(panel, "serverButton", tr("電腦對戰(Server)"), 530, 370, 161);
    partnerAddressLabel_ = MakeLabel(panel, "partnerAddressLabel", tr("對方主機IP"), {530, 420, 60, 12});
    partnerAddressBox_ = Place(new QLineEdit(QStringLiteral("127.0.0.1"), panel), "partnerAddressBox",
                               {530, 440, 161, 20});
    clientButton_ = MakeButton(panel, "clientButton", tr("電腦對戰(Client)"), 530, 470, 161);
    clientSocket_ = new ClientSocket(this);
    clientSocket_->setObjectName(QStringLiteral("clientSocket"));
    serverSocket_ = new ServerSocket(this);
    serverSocket_->setObjectName(QStringLiteral("serverSocket"));
    statusBar_ = new GameStatusBar(this);
    setStatusBar(statusBar_);
    moveList_ = new MoveListDock(this);
    addDockWidget(Qt::RightDockWidgetArea, moveList_);
    moveList_->hide();
}

void MainWindow::createMenus()
{
    QMenu* game = menuBar()->addMenu(tr("遊戲(&G)"));
    newBoardAction_ = game->addAction(tr("新局(&N)"), this, &MainWindow::onNewBoardClicked);
    newBoardAction_->setShortcuts(KeysFor(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    openAction_ = game->addAction(tr("開啟棋譜(&O)…"), this, &MainWindow::onOpen);
    openAction_->setShortcuts(KeysFor(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    saveAction_ = game->addAction(tr("儲存棋譜(&S)"), this, &MainWindow::onSave);
    saveAction_->setShortcuts(KeysFor(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    saveAsAction_ = game->addAction(tr("另存棋譜(&A)…"), this, &MainWindow::onSaveAs);
    saveAsAction_->setShortcuts(KeysFor(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    game->addSeparator();
    undoAction_ = game->addAction(tr("悔棋(&U)"), this, &MainWindow::onUndo);
    undoAction_->setShortcuts(KeysFor(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    redoAction_ = game->addAction(tr("重下(&R)"), this, &MainWindow::onRedo);
    redoAction_->setShortcuts(KeysFor(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    hintAction_ = game->addAction(tr("提示(&H)"), QKeySequence(Qt::Key_H), this, &MainWindow::onHint);
    game->addSeparator();
    timePerMoveAction_ = game->addAction(tr("思考時間(&T)…"), this, &MainWindow::onTimePerMove);
    timePerMoveAction_->setObjectName(QStringLiteral("timePerMoveAction"));
    exactEndgameAction_ = game->addAction(tr("完美終盤(&E)…"), this, &MainWindow::onExactEndgame);
    exactEndgameAction_->setObjectName(QStringLiteral("exactEndgameAction"));
    game->addSeparator();
    personPlaysAction_ = game->addAction(tr("由我下網路對戰(&I)"));
    personPlaysAction_->setCheckable(true);
    personPlaysAction_->setObjectName(QStringLiteral("personPlaysAction"));
    game->addSeparator();
    QAction* quit = game->addAction(tr("結束(&Q)"), this, &QWidget::close);
    quit->setShortcuts(KeysFor(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    quit->setObjectName(QStringLiteral("quitAction"));

    QMenu* edit = menuBar()->addMenu(tr("編輯(&E)"));
    copyAction_ = edit->addAction(tr("複製棋譜(&C)"), this, &MainWindow::onCopyGame);
    copyAction_->setShortcuts(KeysFor(QKeySequence::Copy, Qt::CTRL | Qt::Key_C));
    pasteAction_ = edit->addAction(tr("貼上棋譜(&P)"), this, &MainWindow::onPasteGame);
    pasteAction_->setShortcuts(KeysFor(QKeySequence::Paste, Qt::CTRL | Qt::Key_V));

    QMenu* view = menuBar()->addMenu(tr("檢視(&V)"));
    legalMovesAction_ = view->addAction(tr("顯示合法棋步(&L)"));
    lastMoveAction_ = view->addAction(tr("標示最後一手(&M)"));
    for (QAction* mark : {legalMovesAction_, lastMoveAction_}) {
        mark->setCheckable(true);
        connect(mark, &QAction::toggled, this, [this] {
            if (!moveRunning_)
                paintBoard();
        });
    }

    QAction* moveList = moveList_->toggleViewAction();
    moveList->setText(tr("棋譜(&R)"));
    moveList->setObjectName(QStringLiteral("moveListAction"));
    view->addAction(moveList);

    QMenu* help = menuBar()->addMenu(tr("說明(&H)"));
    QAction* about = help->addAction(tr("關於黑白棋(&A)"), this, &MainWindow::onAbout);
    about->setMenuRole(QAction::AboutRole);
    about->setObjectName(QStringLiteral("aboutAction"));

    newBoardAction_->setObjectName(QStringLiteral("newBoardAction"));
    openAction_->setObjectName(QStringLiteral("openAction"));
    saveAction_->setObjectName(QStringLiteral("saveAction"));
    saveAsAction_->setObjectName(QStringLiteral("saveAsAction"));
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    pasteAction_->setObjectName(QStringLiteral("pasteAction"));
    undoAction_->setObjectName(QStringLiteral("undoAction"));
    redoAction_->setObjectName(QStringLiteral("redoAction"));
    hintAction_->setObjectName(QStringLiteral("hintAction"));
    legalMovesAction_->setObjectName(QStringLiteral("legalMovesAction"));
    lastMoveAction_->setObjectName(QStringLiteral("lastMoveAction"));
}

// The design's controls in their order, then the board for keyboard play.
void MainWindow::setTabOrder()
{
    QWidget* const order[] = {boardSizeBox_, newBoardButton_, sideBox_,      computerMoveButton_,
                              traceBox_,     passButton_,     depthBox_,     serverButton_,
                              clientButton_, partnerAddressBox_, boardView_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::bindEvents()
{
    connect(boardView_, &BoardView::mouseDown, this, &MainWindow::onBoardPressed);
    connect(boardView_, &BoardView::cellChosen, this, &MainWindow::playCell);
    connect(newBoardButton_, &QPushButton::clicked, this, &MainWindow::onNewBoardClicked);
    connect(computerMoveButton_, &QPushButton::clicked, this, &MainWindow::onComputerMoveClicked);
    connect(passButton_, &QPushButton::clicked, this, &MainWindow::onPassClicked);
    connect(serverButton_, &QPushButton::clicked, this, &MainWindow::onServerClicked);
    connect(clientButton_, &QPushButton::clicked, this, &MainWindow::onClientClicked);
    connect(sideBox_, &QComboBox::editTextChanged, this, &MainWindow::onSideTextEdited);
    connect(moveList_, &MoveListDock::pointChosen, this, &MainWindow::onPointChosen);
    connect(clientSocket_, &ClientSocket::connected, this, &MainWindow::onConnectedToServer);
    connect(serverSocket_, &ServerSocket::clientConnected, this, [this](const auto& socket) {
        whenIdle([this, socket] { onClientAccepted(socket); });
    });
    connect(clientSocket_, &SocketComponent::textArrived, this, [this](const auto& socket, const QByteArray& text) {
        whenIdle([this, socket, text] { onClientReceived(socket, text); });
    });
    connect(serverSocket_, &SocketComponent::textArrived, this, [this](const auto& socket, const QByteArray& text) {
        whenIdle([this, socket, text] { onServerReceived(socket, text); });
    });
    for (SocketComponent* component : std::initializer_list<SocketComponent*>{clientSocket_, serverSocket_}) {
        connect(component, &SocketComponent::errorOccurred, this,
                [this](const SocketFailure& failure) { showError(SocketErrorText::describe(failure)); });
        connect(component, &SocketComponent::partnerLeft, this, [this] { whenIdle([this] { onPartnerLeft(); }); });
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    placeOnScreen();
    onFirstShow();
}

// The window opens with the focus on the first of its controls, the size box.
void MainWindow::onFirstShow()
{
    boardSizeBox_->setFocus();
    startNewBoard();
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
    partnerAddressBox_->setText(settings_->partnerAddress());
    setPort(static_cast<quint16>(settings_->port()));
    legalMovesAction_->setChecked(settings_->showLegalMoves());
    lastMoveAction_->setChecked(settings_->markLastMove());
    moveList_->setVisible(settings_->showMoveList());
    personPlaysAction_->setChecked(settings_->personPlaysMatch());
    computer_.secondsPerMove = settings_->secondsPerMove();
    computer_.exactEmpties = settings_->exactEmpties();
}

void MainWindow::saveSettings()
{
    if (!settings_)
        return;
    settings_->setBoardSize(boardSizeBox_->currentValue());
    settings_->setDepth(depthBox_->currentValue());
    settings_->setTrace(traceBox_->isChecked());
    settings_->setPartnerAddress(partnerAddressBox_->text());
    settings_->setPort(serverSocket_->port());
    settings_->setShowLegalMoves(legalMovesAction_->isChecked());
    settings_->setMarkLastMove(lastMoveAction_->isChecked());
    settings_->setShowMoveList(moveList_->isVisible());
    settings_->setPersonPlaysMatch(personPlaysAction_->isChecked());
    settings_->setSecondsPerMove(computer_.secondsPerMove);
    settings_->setExactEmpties(computer_.exactEmpties);
    settings_->setWindowPosition(pos());
    settings_->sync();
}

void MainWindow::setSecondsPerMove(double seconds) { computer_.secondsPerMove = seconds; }

void MainWindow::setExactEmpties(int empties) { computer_.exactEmpties = empties; }

void MainWindow::setThreads(int threads) { computer_.threads = threads; }

void MainWindow::setPort(quint16 port)
{
    serverSocket_->setPort(port);
    clientSocket_->setPort(port);
}

quint16 MainWindow::port() const { return serverSocket_->port(); }

void MainWindow::setDepth(int depth) { depthBox_->setValue(depth); }

int MainWindow::depth() const { return depthBox_->currentValue(); }

void MainWindow::startNewBoardOfSize(int size)
{
    boardSizeBox_->setValue(size);
    onNewBoardClicked();
}

void MainWindow::setListenAddress(const QHostAddress& address) { serverSocket_->setListenAddress(address); }

void MainWindow::startServer() { onServerClicked(); }

void MainWindow::startClient(const QString& host)
{
    partnerAddressBox_->setText(host);
    onClientClicked();
}

quint16 MainWindow::serverPort() const { return serverSocket_->serverPort(); }

void MainWindow::showGame(const Game& game)
{
    game_ = game;
    boardSizeBox_->setValue(game_.board().BoardSize);
    beginNewGame();
    showPosition();
}

// Another game takes the place of the one in play.
void MainWindow::beginNewGame()
{
    gameStarted_ = QDateTime::currentDateTimeUtc();
    browsing_ = false;
    personsReplyTo_.reset();
    emit newGameStarted();
}

void MainWindow::onNewBoardClicked()
{
    if (moveRunning_)
        return;
    startNewBoard();
}

// A new game on a board of the size in the size box, with Black to move. The cells beyond the new
// square keep what they held; nothing reads them while this size is in play.
void MainWindow::startNewBoard()
{
    BoardModel start = game_.board();
    start.ResetBoard(boardSizeBox_->currentValue());
    start.InitDirections();
    game_ = Game(start, Side::Black);
    boardSizeBox_->setValue(start.BoardSize);
    beginNewGame();
    statusBar_->clearNotes();
    redrawBoard();
    gameChanged();
    statusBar_->showTurn(game_.sideToMove());
}

// Paints the board and lets pending events run, as every drawing in the middle of a move does.
void MainWindow::redrawBoard()
{
    paintBoard();
    platform_.processPendingEvents();
}

// The board as the game holds it. The marks a person asked for are painted only while no move
// runs: in the middle of one they would belong to no position the person can play on.
void MainWindow::paintBoard()
{
    const BoardModel& board = game_.board();
    if (board.BoardSize == 0)
        return;  // no board before the window is first shown
    boardView_->setBoardSize(board.BoardSize);
    PaintGrid(boardView_->canvas(), board.BoardSize);
    PaintStones(boardView_->canvas(), board);
    if (!moveRunning_)
        PaintMarks(boardView_->canvas(), board.BoardSize, marks());
    boardView_->update();
}

BoardMarks MainWindow::marks() const
{
    BoardMarks marks;
    const BoardModel& board = game_.board();
    const char colour = Colour(game_.sideToMove());
    if (legalMovesAction_->isChecked() && BoardResult(board) == Undecided)
        for (int x = 0; x < board.BoardSize; ++x)
            for (int y = 0; y < board.BoardSize; ++y)
                if (CanPlace(board, colour, x, y))
                    marks.legalMoves.emplace_back(x, y);
    if (lastMoveAction_->isChecked()) {
        for (int i = game_.current() - 1; i >= 0; --i) {
            if (const Move& move = game_.moves()[static_cast<std::size_t>(i)]; !move.isPass()) {
                marks.lastMove = {move.x, move.y};
                break;
            }
        }
    }
    marks.hint = hint_.value_or(QPoint(-1, -1));
    return marks;
}

void MainWindow::onBoardPressed(Qt::MouseButton, int pixelX, int pixelY)
{
    const int boardSize = game_.board().BoardSize;
    if (boardSize == 0)
        return;
    playCell(pixelX / (boardView_->width() / boardSize), pixelY / (boardView_->height() / boardSize));
}

// The person's move on (x, y), from a click or from the keyboard.
void MainWindow::playCell(int x, int y)
{
    const BoardModel& board = game_.board();
    if (moveRunning_ || board.BoardSize == 0)
        return;
    if (personPlays() && matchInProgress() && !personsReplyTo_) {
        statusBar_->showPartnersTurn();
        return;
    }
    const char colour = Colour(game_.sideToMove());
    if (!CanPlace(board, colour, x, y)) {
        platform_.messageBox(this, tr("無法下這裡"));
        return;
    }
    if (!mayDropLaterMoves())
        return;
    MoveScope move(*this);
    game_.play(Move{colour, x, y, std::nullopt});
    gameChanged();
    redrawBoard();
    if (personsReplyTo_) {
        sendPersonsMove(colour, x, y);
        return;
    }
    const char result = BoardResult(game_.board());
    if (result != Undecided) {
        showResult(result);
        return;
    }
    computerAnswers();
}

// The computer moves for the side to move; in a match the person plays, it makes their reply.
void MainWindow::onComputerMoveClicked()
{
    if (moveRunning_ || !mayDropLaterMoves())
        return;
    MoveScope move(*this);
    const bool decided = BoardResult(game_.board()) != Undecided;
    const char colour = Colour(game_.sideToMove());
    int x = -1;
    int y = -1;
    ComputerMove(game_, *this, x, y);
    if (personsReplyTo_ && x != -1)
        sendPersonsMove(colour, x, y);
    if (decided)
        statusBar_->showGameOver();
}

// The person's reply in a match they play goes to the partner, whose turn it is then.
void MainWindow::sendPersonsMove(char colour, int x, int y)
{
    std::exchange(personsReplyTo_, nullptr)->sendText(MoveMessage(colour, x, y));
    if (const char result = BoardResult(game_.board()); result != Undecided)
        showResult(result);
    else
        showTurn(game_.sideToMove());
}

void MainWindow::onPartnerLeft()
{
    personsReplyTo_.reset();
    statusBar_->showPartnerLeft();
    updateActions();
}

// A pass hands the move to the computer. On a decided board there is nothing to pass: the side to
// move changes all the same, and the status bar says why nothing else happens.
void MainWindow::onPassClicked()
{
    if (moveRunning_ || !mayDropLaterMoves())
        return;
    MoveScope move(*this);
    const Side side = game_.sideToMove();
    const bool decided = BoardResult(game_.board()) != Undecided;
    if (decided) {
        game_.setSideToMove(OtherSide(side));
    } else {
        game_.play(Move::Pass(Colour(side)));
        statusBar_->notePass(side);
    }
    gameChanged();
    computerAnswers();
    if (decided)
        statusBar_->showGameOver();
}

// A computer turn whose move goes nowhere but onto this board.
void MainWindow::computerAnswers()
{
    int x = -1;
    int y = -1;
    ComputerMove(game_, *this, x, y);
}

// The person's text in the side selector: the name of a side in either language names that side;
// any other text stands for Black, and is kept as typed for the network's init message.
void MainWindow::onSideTextEdited(const QString& text)
{
    const bool white = text == sideName(Side::White) || text == WhiteSideOriginal;
    game_.setSideToMove(white ? Side::White : Side::Black);
}

void MainWindow::onUndo()
{
    if (moveRunning_ || matchInProgress() || !game_.canGoBack())
        return;
    game_.goTo(UndoPoint(game_));
    browsing_ = false;
    showPosition();
}

void MainWindow::onRedo()
{
    if (moveRunning_ || matchInProgress() || !game_.canGoForward())
        return;
    game_.goTo(RedoPoint(game_));
    browsing_ = false;
    showPosition();
}

// A position chosen in the move list is shown; a move played there will drop the later ones.
void MainWindow::onPointChosen(int point)
{
    if (moveRunning_ || matchInProgress() || point == game_.current() || point > int(game_.moves().size())) {
        moveList_->showGame(game_);
        return;
    }
    game_.goTo(point);
    browsing_ = true;
    showPosition();
}

// Asks before a move drops the moves after a position chosen in the move list.
bool MainWindow::mayDropLaterMoves()
{
    if (!browsing_ || !game_.canGoForward())
        return true;
    const int later = static_cast<int>(game_.moves().size()) - game_.current();
    if (!platform_.ask(this, tr("從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？", nullptr, later)))
        return false;
    browsing_ = false;
    return true;
}

bool MainWindow::openGame(const QString& path)
{
    try {
        const GameRecord record = ReadGgfFile(path.toStdString());
        showGame(record.game);
        gameFile_ = path;
        return true;
    } catch (const GameRecordError& error) {
        showError(tr("無法開啟棋譜：%1").arg(QString::fromStdString(error.what())));
        return false;
    }
}

void MainWindow::onOpen()
{
    if (moveRunning_ || matchInProgress())
        return;
    const QString path = platform_.fileToOpen(this, tr("GGF 棋譜 (*.ggf);;所有檔案 (*)"));
    if (!path.isEmpty())
        openGame(path);
}

void MainWindow::onSave()
{
    if (gameFile_.isEmpty())
        onSaveAs();
    else
        saveGameTo(gameFile_);
}

void MainWindow::onSaveAs()
{
    const QString suggested = gameFile_.isEmpty() ? tr("棋局.ggf") : gameFile_;
    QString path = platform_.fileToSave(this, tr("GGF 棋譜 (*.ggf)"), suggested);
    if (path.isEmpty())
        return;
    if (!path.contains(QLatin1Char('.')))
        path += QStringLiteral(".ggf");
    if (saveGameTo(path))
        gameFile_ = path;
}

bool MainWindow::saveGameTo(const QString& path)
{
    QString problem;
    try {
        problem = WriteFileWhole(path, WriteGgf(game_, recordTags()));
    } catch (const GameRecordError& error) {
        problem = QString::fromStdString(error.what());
    }
    if (problem.isEmpty())
        return true;
    showError(tr("無法把棋譜存到 %1：%2").arg(path, problem));
    return false;
}

RecordTags MainWindow::recordTags() const
{
    RecordTags tags;
    tags.place = "reversi";
    tags.date = GgfDate(static_cast<std::time_t>(gameStarted_.toSecsSinceEpoch()));
    tags.black = playerNames(Black).toStdString();
    tags.white = playerNames(White).toStdString();
    return tags;
}

// Who played the stones of `colour`: the person, the computer with its depth, the partner's
// address, in the order they first played.
QString MainWindow::playerNames(char colour) const
{
    QStringList names;
    for (const Move& move : game_.moves()) {
        if (move.colour != colour || move.isPass())
            continue;
        const QString name = move.player == Player::Person     ? tr("玩家")
                             : move.player == Player::Computer ? computerName()
                                                               : partnerAddress_;
        if (!names.contains(name))
            names.append(name);
    }
    return names.join(QStringLiteral(" + "));
}

// The computer as a record names it: by its depth or its time per move, and its perfect endgame.
QString MainWindow::computerName() const
{
    QString name = computer_.secondsPerMove > 0 ? tr("電腦，每步 %1 秒").arg(computer_.secondsPerMove)
                                                : tr("電腦，深度 %1").arg(depthBox_->currentValue());
    if (computer_.exactEmpties > 0)
        name += tr("，完美終盤 %1 空格").arg(computer_.exactEmpties);
    return name;
}

// The moves as one line (d3c5f6...), or as a GGF record for a game that began from a position of
// its own.
void MainWindow::onCopyGame()
{
    try {
        const bool fromStart = game_.startPosition() == Game::NewGame(game_.board().BoardSize).startPosition() &&
                               game_.startSide() == Side::Black;
        const std::string text = fromStart ? WriteMoveLine(game_) : WriteGgf(game_, recordTags());
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } catch (const GameRecordError& error) {
        showError(tr("無法複製棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

void MainWindow::onPasteGame()
{
    if (moveRunning_ || matchInProgress())
        return;
    try {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        showGame(ReadPastedGame(text, game_.board().BoardSize).game);
    } catch (const GameRecordError& error) {
        showError(tr("無法貼上棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

// The board, the selector, the caption, the evaluation and the status bar as they belong to the
// game's current point, after it has moved along the moves.
void MainWindow::showPosition()
{
    statusBar_->clearNotes();
    gameChanged();
    const char result = BoardResult(game_.board());
    if (result == Undecided)
        showTurn(game_.sideToMove());
    else
        showResult(result);
    showLastEvaluation();
    paintBoard();
    updateActions();
}

// The evaluation display shows the score of the computer's last move up to the current point.
void MainWindow::showLastEvaluation()
{
    for (int i = game_.current() - 1; i >= 0; --i) {
        if (const Move& move = game_.moves()[static_cast<std::size_t>(i)]; move.score) {
            showEvaluation(*move.score);
            return;
        }
    }
    showEvaluationText(tr("評估"));
}

// The computer's choice for the side to move, shown on the board without being played.
void MainWindow::onHint()
{
    if (moveRunning_ || BoardResult(game_.board()) != Undecided)
        return;
    const QString caption = windowTitle();
    ComputerChoice choice;
    {
        MoveScope move(*this);
        statusBar_->showThinking();
        ComputerSettings settings = computer_;
        settings.depth = depthSetting();
        choice = ChooseComputerMove(game_.board(), *this, Colour(game_.sideToMove()), settings);
        setStatus(caption);
    }
    if (closing_)
        return;
    if (choice.chosen()) {
        hint_ = QPoint(choice.x, choice.y);
        statusBar_->showHint(QString::fromStdString(CellName(choice.x, choice.y)), choice.score);
    } else {
        statusBar_->showNoHint();
    }
    paintBoard();
}

// The thinking time per move: 0 leaves the depth box in charge.
void MainWindow::onTimePerMove()
{
    const std::optional<double> seconds = platform_.askNumber(
        this, {tr("思考時間"), tr("電腦每一步思考的秒數（0：依搜尋深度）："), computer_.secondsPerMove, 0,
               Settings::MaxSecondsPerMove, Settings::SecondsDecimals});
    if (seconds)
        setSecondsPerMove(*seconds);
}

// The number of empty cells from which the computer plays a perfect endgame: 0 never does.
void MainWindow::onExactEndgame()
{
    const std::optional<double> empties = platform_.askNumber(
        this, {tr("完美終盤"), tr("剩下幾個空格時電腦改以精確計算下完（0：不使用）："), double(computer_.exactEmpties), 0,
               double(Settings::MaxExactEmpties), 0});
    if (empties)
        setExactEmpties(static_cast<int>(*empties));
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

void MainWindow::onServerClicked()
{
    if (moveRunning_)
        return;
    serverSocket_->setActive(false);
    if (!serverSocket_->setActive(true))
        return;
    startNewBoard();
    game_.setSideToMove(Side::White);
    gameChanged();
    setStatus(tr("電腦對戰(Server)準備好了"));
}

void MainWindow::onClientClicked()
{
    if (clientSocket_->setHost(partnerAddressBox_->text()))
        clientSocket_->setActive(true);
}

void MainWindow::onConnectedToServer()
{
    partnerAddress_ = clientSocket_->host();
    handler_.clientConnected();
    updateActions();
}

void MainWindow::onClientAccepted(const std::shared_ptr<SocketConnection>& socket)
{
    partnerAddress_ = socket->peerName();
    reportErrors([&] { handler_.serverClientConnected(*socket); });
    updateActions();
}

void MainWindow::onClientReceived(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text)
{
    handleReceived(&MatchHandler::clientRead, socket, text);
}

void MainWindow::onServerReceived(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text)
{
    handleReceived(&MatchHandler::serverRead, socket, text);
}

// A received message with its reply is a move of its own.
void MainWindow::handleReceived(ReadHandling handling, const std::shared_ptr<SocketConnection>& socket,
                                const QByteArray& text)
{
    MoveScope move(*this);
    handlingConnection_ = socket;
    reportErrors([&] { (handler_.*handling)(std::string_view(text.constData(), text.size()), *socket); });
    handlingConnection_.reset();
}

// Socket events act on the board only between moves; meanwhile they wait in the order they came.
void MainWindow::whenIdle(std::function<void()> event)
{
    heldEvents_.push_back(std::move(event));
    runHeldEvents();
}

void MainWindow::runHeldEvents()
{
    if (runningHeldEvents_)
        return;
    runningHeldEvents_ = true;
    while (!moveRunning_ && !closing_ && !heldEvents_.empty()) {
        const std::function<void()> event = std::move(heldEvents_.front());
        heldEvents_.pop_front();
        event();
    }
    runningHeldEvents_ = false;
}

// An error raised while handling an event ends that handling; what was done before stays done,
// and the error's text goes to the error display.
void MainWindow::reportErrors(const std::function<void()>& handling)
{
    try {
        handling();
    } catch (const ConversionError& error) {
        showError(FromBig5(error.text()));
    } catch (const OffBoardMoveError& error) {
        showError(tr("對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。")
                      .arg(error.x())
                      .arg(error.y())
                      .arg(error.boardSize()));
    }
}

void MainWindow::showError(const QString& text) { platform_.showError(this, text); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running search notices this at its next look at the event queue and gives up, so the
    // program ends without waiting for it.
    closing_ = true;
    saveSettings();
    QMainWindow::closeEvent(event);
}

void MainWindow::beginMove()
{
    moveRunning_ = true;
    searchDepth_ = 0;
    statusBar_->clearNotes();
    boardView_->setCursor(Qt::BusyCursor);
    updateActions();
}

void MainWindow::endMove()
{
    boardView_->unsetCursor();
    moveRunning_ = false;
    paintBoard();
    updateActions();
    if (!heldEvents_.empty())
        QMetaObject::invokeMethod(this, &MainWindow::runHeldEvents, Qt::QueuedConnection);
}

// Every control and action is offered exactly when it can act: nothing that acts on the board while
// a move runs; no going back and forth, opening or pasting during a network match; and in a match
// the person plays, nothing but their move, or the computer's for them, when it is theirs to make.
void MainWindow::updateActions()
{
    const bool idle = !moveRunning_;
    const bool undoable = idle && !matchInProgress();
    const bool personsMatch = personPlays() && matchInProgress();
    const bool free = idle && !personsMatch;
    for (QWidget* control : std::initializer_list<QWidget*>{newBoardButton_, passButton_, sideBox_})
        control->setEnabled(free);
    serverButton_->setEnabled(idle);
    computerMoveButton_->setEnabled(idle && (!personsMatch || personsReplyTo_));
    personPlaysAction_->setEnabled(!matchInProgress());
    newBoardAction_->setEnabled(free);
    openAction_->setEnabled(undoable);
    pasteAction_->setEnabled(undoable);
    for (QAction* action : {saveAction_, saveAsAction_, copyAction_})
        action->setEnabled(idle);
    moveList_->widget()->setEnabled(undoable);
    undoAction_->setEnabled(undoable && game_.canGoBack());
    redoAction_->setEnabled(undoable && game_.canGoForward());
    hintAction_->setEnabled(idle && game_.board().BoardSize > 0 && BoardResult(game_.board()) == Undecided);
    timePerMoveAction_->setEnabled(idle);
    exactEndgameAction_->setEnabled(idle);
}

// A partner is connected: the game belongs to the match.
bool MainWindow::matchInProgress() const { return serverSocket_->isConnected() || clientSocket_->isConnected(); }

void MainWindow::setStatus(const QString& status)
{
    setWindowTitle(status);
    emit statusChanged(status);
}

QString MainWindow::sideName(Side side) const { return side == Side::White ? tr("白") : tr("黑"); }

int MainWindow::depthSetting() { return depthBox_->currentValue(); }

bool MainWindow::traceOn() { return traceBox_->isChecked(); }

void MainWindow::showProgress(int percent)
{
    // Thinking by time, the caption names the depth the search has reached.
    const QString caption = searchDepth_ > 0 ? tr("電腦思考 %1%（深度 %2）").arg(percent).arg(searchDepth_)
                                             : tr("電腦思考 %1%").arg(percent);
    setWindowTitle(caption);
    emit progressChanged(caption);
    platform_.processPendingEvents();
}

// The trial position is the board in play, which the search changes in place.
void MainWindow::showTrial(const BoardModel&) { redrawBoard(); }

void MainWindow::stillSearching() { platform_.processPendingEvents(); }

void MainWindow::drawBoard() { redrawBoard(); }

void MainWindow::processPendingEvents() { platform_.processPendingEvents(); }

bool MainWindow::stopRequested() { return closing_; }

void MainWindow::showSearchDepth(int depth) { searchDepth_ = depth; }

ComputerSettings MainWindow::computerSettings() { return computer_; }

void MainWindow::showEvaluation(const MoveScore& score) { showEvaluationText(ScoreText::evaluation(score)); }

// The evaluation display grows with its text, as the design's label does. It stands at the right
// edge of the panel, so a text that needs more room (an English one, a long score) widens the
// panel, and the window with it; it never narrows again, so that the controls do not jump about.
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

void MainWindow::showResult(char result)
{
    switch (result) {
    case Black: setStatus(tr("黑勝")); break;
    case White: setStatus(tr("白勝")); break;
    default: setStatus(tr("平手")); break;
    }
    const StoneCount stones = CountStones(game_.board());
    statusBar_->showResult(result, stones.black, stones.white);
}

void MainWindow::showTurn(Side side)
{
    setStatus(tr("%1下").arg(sideName(side)));
    statusBar_->showTurn(side);
}

void MainWindow::showThinking() { statusBar_->showThinking(); }

void MainWindow::showPass(Side side) { statusBar_->notePass(side); }

// The selector shows the game's side to move (a text the person typed gives way to it), the
// status bar the stones, and a hint for the position before goes.
void MainWindow::gameChanged()
{
    const QSignalBlocker quiet(sideBox_);
    sideBox_->setEditText(sideName(game_.sideToMove()));
    const StoneCount stones = CountStones(game_.board());
    statusBar_->showStones(stones.black, stones.white);
    hint_.reset();
    moveList_->showGame(game_);
    updateActions();
    emit gameUpdated();
}

void MainWindow::pause(int milliseconds)
{
    if (!closing_)
        platform_.pause(milliseconds);
}

void MainWindow::setBoardSizeSetting(int size) { boardSizeBox_->setValue(size); }

void MainWindow::newBoard() { startNewBoard(); }

// The selector's text as shown: a side's name goes out as that side's own text, whatever the
// language of the window; anything typed goes out as its Big5 bytes.
std::string MainWindow::initSideText()
{
    const QString text = sideBox_->currentText();
    if (text == sideName(Side::Black))
        return std::string(BlackSideText);
    if (text == sideName(Side::White))
        return std::string(WhiteSideText);
    return ToBig5(text);
}

void MainWindow::showClientConnected() { setStatus(tr("Client連上")); }

void MainWindow::showShallowChoice() { statusBar_->showShallowChoice(); }

bool MainWindow::personPlays() { return personPlaysAction_->isChecked(); }

// The person replies to the partner's move; without a legal move they cannot, since a pass is no
// message the partners know.
void MainWindow::awaitPersonsMove()
{
    if (!HasLegalMove(game_.board(), Colour(game_.sideToMove()))) {
        setStatus(tr("你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。"));
        return;
    }
    personsReplyTo_ = handlingConnection_;
    setStatus(tr("輪到你下"));
    statusBar_->showTurn(game_.sideToMove());
}

void MainWindow::showConnectedToServer() { setStatus(tr("連上Server")); }

}  // namespace reversi
