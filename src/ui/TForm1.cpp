/*
 * Builds the game window and carries out its moves. Clicks and socket messages change the board
 * inside a MoveScope, which holds off other input, because drawing lets pending events in while a
 * move is still running. Clicks that arrive then are ignored, while messages and new clients wait
 * in heldEvents_ until the move is over. The computer's turn gets the window itself, whose small
 * methods at the end give it the settings, the drawing and the stop request. Texts are Big5 on the
 * game's side and QString on Qt's, converted where they meet.
 */
#include "ui/TForm1.h"

#include "board/Rules.h"
#include "board/Texts.h"
#include "board/Turn.h"
#include "net/ClientSocket.h"
#include "net/MatchMessages.h"
#include "net/ServerSocket.h"
#include "ui/Big5.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardImage.h"
#include "ui/Platform.h"
#include "ui/SpinEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace reversi {

namespace {

constexpr int DefaultBoardSize = 6;
constexpr int DefaultDepth = 4;

QFont WindowFont()
{
    // The controls sit at fixed pixel positions, so the font is sized in pixels as well and does
    // not outgrow them on a screen with a higher DPI. The second family serves where the first is
    // not installed.
    QFont font;
    font.setFamilies({QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(12);
    return font;
}

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, std::string_view big5, int left, int top, int width, int height)
{
    return Place(new QLabel(FromBig5(big5), parent), left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, std::string_view big5, int left, int top, int width)
{
    return Place(new QPushButton(FromBig5(big5), parent), left, top, width, 31);
}

}  // namespace

// Marks a running move: input that could act on the board is held off until it ends.
class TForm1::MoveScope {
public:
    explicit MoveScope(TForm1& form) : form_(form) { form_.beginMove(); }
    // Runs on each way out of a handler, early returns and exceptions included, so the input
    // cannot stay disabled.
    ~MoveScope() { form_.endMove(); }
    // A copy would end the same move twice.
    MoveScope(const MoveScope&) = delete;
    MoveScope& operator=(const MoveScope&) = delete;

private:
    TForm1& form_;
};

TForm1::TForm1(Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform)
{
    setWindowTitle(FromBig5(texts::Title));
    setFont(WindowFont());
    resize(ClientSize);
    // The controls must exist before the tab order links them and FormCreate() connects them.
    createControls();
    setTabOrder();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    Image1 = new BoardImage(this, PictureSize);
    Image1->move(10, 10);
    Label1 = MakeLabel(this, texts::BoardSizeLabel, 530, 10, 48, 12);
    SpinEdit1 = Place(new SpinEdit(MinBoardSize, MaxBoardSize, DefaultBoardSize, this), 600, 10, 81, 21);
    BitBtn1 = MakeButton(this, texts::NewBoardButton, 530, 50, 151);
    Label2 = MakeLabel(this, texts::SideLabel, 530, 90, 24, 12);
    ComboBox1 = Place(new QComboBox(this), 600, 90, 81, 20);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({FromBig5(texts::BlackSide), FromBig5(texts::WhiteSide)});
    // Text typed into the box is not added to its list. The box stays editable, so sideText() can
    // return something other than the two sides.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Label3 = MakeLabel(this, texts::DepthLabel, 530, 140, 48, 12);
    SpinEdit2 = Place(new SpinEdit(0, MaxBoardSize, DefaultDepth, this), 600, 140, 81, 21);
    BitBtn2 = MakeButton(this, texts::ComputerMoveButton, 530, 170, 161);
    Label5 = MakeLabel(this, texts::Evaluation, 664, 208, 24, 12);
    CheckBox1 = Place(new QCheckBox(FromBig5(texts::TraceCheck), this), 530, 210, 121, 21);
    BitBtn3 = MakeButton(this, texts::PassButton, 530, 240, 161);
    BitBtn4 = MakeButton(this, texts::ServerButton, 530, 370, 161);
    Label4 = MakeLabel(this, texts::PeerAddressLabel, 530, 420, 60, 12);
    Edit1 = Place(new QLineEdit(FromBig5(texts::DefaultPeerAddress), this), 530, 440, 161, 20);
    BitBtn5 = MakeButton(this, texts::ClientButton, 530, 470, 161);
    ClientSocket1 = new ClientSocket(this);
    ServerSocket1 = new ServerSocket(this);
}

void TForm1::setTabOrder()
{
    // Qt wants the chain built pair by pair from the front. SpinEdit2 comes after BitBtn3 although
    // it stands higher in the window.
    QWidget* const order[] = {SpinEdit1, BitBtn1, ComboBox1, BitBtn2, CheckBox1,
                              BitBtn3,   SpinEdit2, BitBtn4, BitBtn5, Edit1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Binds the controls' events to their handlers.
void TForm1::FormCreate()
{
    connect(Image1, &BoardImage::mouseDown, this, &TForm1::Image1MouseDown);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(ClientSocket1, &ClientSocket::connected, this, &TForm1::ClientSocket1Connect);
    // The socket and the text are captured by value, since the event may run long after the
    // signal's own arguments are gone; the shared pointer keeps the connection object alive until
    // then.
    connect(ServerSocket1, &ServerSocket::clientConnected, this, [this](const auto& socket) {
        whenIdle([this, socket] { ServerSocket1ClientConnect(socket); });
    });
    connect(ClientSocket1, &SocketComponent::textArrived, this, [this](const auto& socket, const QByteArray& text) {
        whenIdle([this, socket, text] { ClientSocket1Read(socket, text); });
    });
    connect(ServerSocket1, &SocketComponent::textArrived, this, [this](const auto& socket, const QByteArray& text) {
        whenIdle([this, socket, text] { ServerSocket1ClientRead(socket, text); });
    });
    connect(ClientSocket1, &SocketComponent::errorOccurred, this, &TForm1::showError);
    connect(ServerSocket1, &SocketComponent::errorOccurred, this, &TForm1::showError);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again when a hidden window returns; centring or starting a new board
    // then would move the window and wipe the game.
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TForm1::FormShow() { NewBoard(); }

void TForm1::BitBtn1Click()
{
    if (moveRunning_)
        return;
    NewBoard();
}

void TForm1::NewBoard()
{
    // currentValue() also settles text still being typed. The size the board really took is then
    // written back to the box.
    model_.ResetBoard(SpinEdit1->currentValue());
    SpinEdit1->setValue(model_.BoardSize);
    DrawBoard();
    ComboBox1->setEditText(FromBig5(texts::BlackSide));
    model_.InitDirections();
}

void TForm1::DrawGrid()
{
    PaintGrid(Image1->canvas(), model_.BoardSize);
    Image1->update();
}

void TForm1::DrawBoard()
{
    // The grid goes first, as the stones are painted over it.
    DrawGrid();
    PaintStones(Image1->canvas(), model_);
    Image1->update();
    // Shows the board at once, even in the middle of a move. This also lets clicks and socket
    // events in, which is why the handlers check moveRunning_ or go through whenIdle().
    platform_.processPendingEvents();
}

void TForm1::Image1MouseDown(Qt::MouseButton, int X, int Y)
{
    // A board size of 0 would make the divisions below divide by zero.
    if (moveRunning_ || model_.BoardSize == 0)
        return;
    // Whole division turns pixels into a cell: with 8 cells on a picture 480 wide, a cell is 60
    // wide and X = 130 falls in column 2.
    const int x = X / (Image1->width() / model_.BoardSize);
    const int y = Y / (Image1->height() / model_.BoardSize);
    const std::string side = sideText();
    const char colour = SideColour(side);
    if (!CanPlace(model_, colour, x, y)) {
        platform_.messageBox(this, FromBig5(texts::CannotPlaceHere));
        return;
    }
    MoveScope move(*this);
    PlaceStone(model_, colour, x, y);
    // The selector holds the side to move, so it must change before the computer answers.
    setSideText(FlippedSide(side));
    DrawBoard();
    const char result = BoardResult(model_);
    if (result != Undecided) {
        showStatus(ResultText(result));
        return;
    }
    ComputerAnswers();
}

void TForm1::BitBtn2Click()
{
    if (moveRunning_)
        return;
    MoveScope move(*this);
    ComputerAnswers();
}

void TForm1::BitBtn3Click()
{
    if (moveRunning_)
        return;
    MoveScope move(*this);
    // Passing places no stone: the turn goes to the other side, which the computer then plays.
    setSideText(FlippedSide(sideText()));
    ComputerAnswers();
}

// A computer turn whose move goes nowhere but onto this board.
void TForm1::ComputerAnswers()
{
    // ComputerMove takes these by reference; nothing here reads them afterwards.
    int x = -1;
    int y = -1;
    reversi::ComputerMove(model_, *this, x, y);
}

void TForm1::BitBtn4Click()
{
    if (moveRunning_)
        return;
    // Switching off first makes a second press start the server afresh. If listening then fails,
    // the board and the side stay as they were.
    ServerSocket1->setActive(false);
    if (!ServerSocket1->setActive(true))
        return;
    NewBoard();
    setSideText(texts::WhiteSide);
    showStatus(texts::ServerReady);
}

void TForm1::BitBtn5Click()
{
    if (ClientSocket1->setHost(Edit1->text()))
        ClientSocket1->setActive(true);
}

void TForm1::ClientSocket1Connect() { handler_.clientConnected(); }

void TForm1::ServerSocket1ClientConnect(const std::shared_ptr<SocketConnection>& socket)
{
    reportErrors([&] { handler_.serverClientConnected(*socket); });
}

void TForm1::ClientSocket1Read(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text)
{
    handleReceived(&MatchHandler::clientRead, *socket, text);
}

void TForm1::ServerSocket1ClientRead(const std::shared_ptr<SocketConnection>& socket, const QByteArray& text)
{
    handleReceived(&MatchHandler::serverRead, *socket, text);
}

// A received message with its reply is a move of its own.
void TForm1::handleReceived(ReadHandling handling, Connection& socket, const QByteArray& text)
{
    // Opened outside reportErrors(), so input stays held off until an error has gone to the
    // display.
    MoveScope move(*this);
    reportErrors([&] { (handler_.*handling)(std::string_view(text.constData(), text.size()), socket); });
}

// Socket events act on the board only between moves; meanwhile they wait in the order they came.
void TForm1::whenIdle(std::function<void()> event)
{
    // Queued even when the window is idle, so a new event cannot overtake those already waiting.
    heldEvents_.push_back(std::move(event));
    runHeldEvents();
}

void TForm1::runHeldEvents()
{
    // An event can process pending events and so end up here again; the outer loop then goes on
    // with the queue, and events do not run inside one another.
    if (runningHeldEvents_)
        return;
    runningHeldEvents_ = true;
    // Checked again before each event, as the one before may have seen the window close.
    while (!moveRunning_ && !closing_ && !heldEvents_.empty()) {
        // Taken off the queue before it runs, because running it can add further events.
        const std::function<void()> event = std::move(heldEvents_.front());
        heldEvents_.pop_front();
        event();
    }
    runningHeldEvents_ = false;
}

// An error raised while handling an event ends that handling; what was done before stays done,
// and the error's text goes to the error display.
void TForm1::reportErrors(const std::function<void()>& handling)
{
    try {
        handling();
    } catch (const ConversionError& error) {
        showError(FromBig5(error.text()));
    } catch (const std::exception& error) {
        showError(FromBig5(error.what()));
    }
}

void TForm1::showError(const QString& text) { platform_.showError(this, text); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // A running search notices this at its next look at the event queue and gives up, so the
    // program ends without waiting for it.
    closing_ = true;
    QWidget::closeEvent(event);
}

void TForm1::beginMove()
{
    // A flag and not a count, so scopes must not nest: the inner one's end would release the input
    // too early. The click handlers check it first, and received messages come through
    // runHeldEvents(), which does the same.
    moveRunning_ = true;
    setMoveInputEnabled(false);
    Image1->setCursor(Qt::BusyCursor);
}

void TForm1::endMove()
{
    setMoveInputEnabled(true);
    Image1->unsetCursor();
    moveRunning_ = false;
    if (!heldEvents_.empty())
        QMetaObject::invokeMethod(this, &TForm1::runHeldEvents, Qt::QueuedConnection);
}

// The controls whose input would act on the board, the board size or the side selector.
void TForm1::setMoveInputEnabled(bool enabled)
{
    // The board picture is not listed, since Image1MouseDown() checks moveRunning_ itself. The
    // casts give the list one common type.
    for (QWidget* control : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
                             static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(BitBtn4),
                             static_cast<QWidget*>(ComboBox1)})
        control->setEnabled(enabled);
}

// Reads the text as it stands, so a depth typed but not yet confirmed counts.
int TForm1::depthSetting() { return SpinEdit2->currentValue(); }

bool TForm1::traceOn() { return CheckBox1->isChecked(); }

void TForm1::showStatus(std::string_view big5)
{
    const QString status = FromBig5(big5);
    setWindowTitle(status);
    emit statusChanged(status);
}

void TForm1::drawBoard() { DrawBoard(); }

void TForm1::processPendingEvents() { platform_.processPendingEvents(); }

// Set by closeEvent() and never cleared, so a request to stop is final.
bool TForm1::stopRequested() { return closing_; }

std::string TForm1::sideText() { return ToBig5(ComboBox1->currentText()); }

void TForm1::setSideText(std::string_view big5) { ComboBox1->setEditText(FromBig5(big5)); }

void TForm1::showEvaluation(std::string_view big5)
{
    Label5->setText(FromBig5(big5));
    // The label is created only 24 pixels wide and must grow to show a longer score.
    Label5->adjustSize();
}

void TForm1::pause(int milliseconds)
{
    // Skipped once the window is closing, so the pauses do not delay the end of the program.
    if (!closing_)
        platform_.pause(milliseconds);
}

// Changes only the box; the board keeps its size until newBoard() reads it.
void TForm1::setBoardSizeSetting(int size) { SpinEdit1->setValue(size); }

void TForm1::newBoard() { NewBoard(); }

}  // namespace reversi
