#include "play/GamePlay.h"

#include "board/Rules.h"
#include "net/MatchMessages.h"
#include "play/NetworkMatch.h"

namespace reversi {

namespace {

// The flash of a played move: the position before it and the one after, twice.
constexpr int FlashFrames = 4;
// From this many empty cells on, the background analysis gives every move its exact value: the
// solver needs moments for them on any board.
constexpr int AnalysisSolvesFrom = 14;

}  // namespace

void PersonPlayer::takeTurn(GamePlay& play) { play.personToMove(); }

void ComputerPlayer::takeTurn(GamePlay& play) { play.computerTurn(); }

void PartnerPlayer::opponentPlayed(const Move& move)
{
    if (answerTo_ && !move.isPass() && move.player != PlayerKind::Partner)
        std::exchange(answerTo_, nullptr)->sendText(MoveMessage(move.colour, move.x, move.y));
}

GamePlay::GamePlay(QObject* parent) : QObject(parent), worker_(live_), match_(new NetworkMatch(*this, this))
{
    flashTimer_.setSingleShot(true);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        ++flashFrame_;
        showFlashFrame();
    });
    connect(&worker_, &ComputerWorker::progressed, this, &GamePlay::progressed);
    connect(&worker_, &ComputerWorker::searchDepthReached, this, &GamePlay::searchDepthReached);
    connect(&worker_, &ComputerWorker::trialShown, this, &GamePlay::boardShown);
    connect(&worker_, &ComputerWorker::chosen, this, [this](const ComputerChoice& choice) {
        if (chosen_)
            std::exchange(chosen_, nullptr)(choice);
    });
    connect(&worker_, &ComputerWorker::analysed, this, [this](const MoveAnalysis& analysis) {
        if (!analysing_)
            return;
        analysis_ = analysis;
        emit analysisChanged();
    });
}

GamePlay::~GamePlay()
{
    stop();
    delete match_;
}

bool GamePlay::matchInProgress() const { return match_->inProgress() && !gameOver(); }

bool GamePlay::gameOver() const { return decided() || blocked(); }

bool GamePlay::personsTurn() const
{
    if (!personPlaysMatch_ || !matchInProgress())
        return true;
    return partner_.awaitsAnswer() && &playerOf(game_.sideToMove()) == &person_;
}

ComputerSettings GamePlay::computerSettings() const
{
    ComputerSettings settings = computer_;
    settings.depth = live_->depth;
    return settings;
}

bool GamePlay::decided() const { return game_.board().BoardSize > 0 && BoardResult(game_.board()) != Undecided; }

bool GamePlay::blocked() const
{
    const BoardModel& board = game_.board();
    return board.BoardSize > 0 && !decided() && !HasLegalMove(board, Black) && !HasLegalMove(board, White);
}

GamePlay::Refusal GamePlay::refusal(int x, int y) const
{
    if (!personsTurn())
        return Refusal::PartnersTurn;
    if (game_.board().BoardSize == 0)
        return Refusal::Illegal;
    if (!CanPlace(game_.board(), Colour(game_.sideToMove()), x, y))
        return Refusal::Illegal;
    return Refusal::None;
}

void GamePlay::playCell(int x, int y)
{
    if (stopped_ || moveRunning_ || refusal(x, y) != Refusal::None)
        return;
    beginMove();
    browsing_ = false;
    const Side side = game_.sideToMove();
    // In a match the person plays, their move answers the partner; elsewhere the computer answers it.
    const bool answersPartner = &playerOf(OtherSide(side)) == &partner_ && partner_.awaitsAnswer();
    if (!answersPartner)
        seatLocally(side, computerPlayer_);
    record(Move{Colour(side), x, y, std::nullopt, PlayerKind::Person});
    if (decided())
        emit resultShown(BoardResult(game_.board()));
    else if (answersPartner)
        emit turnShown(game_.sideToMove());
    handOver();
}

void GamePlay::computerMove()
{
    if (stopped_ || moveRunning_)
        return;
    beginMove();
    browsing_ = false;
    if (decided()) {
        emit resultShown(BoardResult(game_.board()));
        emit gameOverNoted();
        endMove();
        return;
    }
    if (blocked()) {
        emit gameOverNoted();
        endMove();
        return;
    }
    const Side side = game_.sideToMove();
    // In a match the person plays, the computer makes their answer, which goes to the partner.
    if (&playerOf(OtherSide(side)) != &partner_ || !partner_.awaitsAnswer())
        seatOf(OtherSide(side)) = &person_;
    seatOf(side) = &computerPlayer_;
    handOver();
}

// A pass hands the move to the computer. On a decided board there is nothing to pass: the side to
// move changes all the same, and the person is told why nothing else happens.
void GamePlay::pass()
{
    if (stopped_ || moveRunning_)
        return;
    beginMove();
    browsing_ = false;
    const Side side = game_.sideToMove();
    if (decided()) {
        game_.setSideToMove(OtherSide(side));
        changed();
        emit resultShown(BoardResult(game_.board()));
        emit gameOverNoted();
        endMove();
        return;
    }
    if (blocked()) {
        emit gameOverNoted();
        endMove();
        return;
    }
    seatLocally(side, computerPlayer_);
    record(Move::Pass(Colour(side)));
    emit passed(side);
    handOver();
}

void GamePlay::undo()
{
    if (game_.canGoBack())
        stepTo(UndoPoint(game_));
}

void GamePlay::redo()
{
    if (game_.canGoForward())
        stepTo(RedoPoint(game_));
}

void GamePlay::stepTo(int point)
{
    if (stopped_ || matchInProgress())
        return;
    interruptMove();
    game_.goTo(point);
    browsing_ = false;
    showPosition();
}

void GamePlay::goTo(int point)
{
    if (stopped_ || moveRunning_ || matchInProgress() || point == game_.current() || point < 0 ||
        point > static_cast<int>(game_.moves().size()))
        return;
    game_.goTo(point);
    browsing_ = true;
    showPosition();
}

bool GamePlay::dropsLaterMoves() const { return browsing_ && game_.canGoForward(); }

void GamePlay::newBoard(int size)
{
    if (stopped_)
        return;
    interruptMove();
    startNewBoard(size);
}

void GamePlay::setGame(const Game& game)
{
    if (stopped_)
        return;
    interruptMove();
    replaceGame(game);
    showPosition();
}

void GamePlay::setSideToMove(Side side, std::string typedText)
{
    if (stopped_ || moveRunning_)
        return;
    game_.setSideToMove(side);
    typedSide_ = std::move(typedText);
    ++revision_;
    restartAnalysis();
}

void GamePlay::setStrength(Strength strength)
{
    computer_.strength = strength;
    restartAnalysis();
}

void GamePlay::setAnalysis(bool on)
{
    analysisOn_ = on;
    restartAnalysis();
}

// The person may act on the position in play: no move runs, the game goes on, and in a match it is
// the person's to answer (in a match the computer plays, the partner is waited for).
bool GamePlay::personIsToMove() const
{
    if (moveRunning_ || stopped_ || game_.board().BoardSize == 0 || gameOver())
        return false;
    if (!match_->inProgress())
        return true;
    return personPlaysMatch_ && partner_.awaitsAnswer() && &playerOf(game_.sideToMove()) == &person_;
}

// What was judged belongs to the position before: it goes, and the judging starts afresh where the
// person is to move.
void GamePlay::restartAnalysis()
{
    stopAnalysis();
    if (!analysisOn_ || !personIsToMove())
        return;
    analysing_ = true;
    AnalysisLimits limits;
    limits.depth = MaxSearchDepth;
    limits.threads = computer_.threads;
    limits.strength = computer_.strength;
    limits.exactEmpties = std::max(computer_.exactEmpties, AnalysisSolvesFrom);
    worker_.analyse(game_.board(), Colour(game_.sideToMove()), limits);
}

void GamePlay::stopAnalysis()
{
    if (analysing_) {
        analysing_ = false;
        worker_.stop();
    }
    if (analysis_) {
        analysis_.reset();
        emit analysisChanged();
    }
}

void GamePlay::askHint()
{
    if (stopped_ || moveRunning_ || game_.board().BoardSize == 0 || gameOver())
        return;
    beginMove();
    emit hintStarted();
    think(Colour(game_.sideToMove()), [this](const ComputerChoice& choice) {
        computerThinking_ = false;
        endMove();
        if (choice.chosen()) {
            hint_ = std::pair(choice.x, choice.y);
            emit hintFound(choice.x, choice.y, choice.score);
        } else {
            emit noHintFound();
        }
    });
}

void GamePlay::stop()
{
    analysing_ = false;
    stopped_ = true;
    worker_.stop();
    chosen_ = nullptr;
    flashTimer_.stop();
    heldEvents_.clear();
    moveRunning_ = false;
    computerThinking_ = false;
}

void GamePlay::releasePartner()
{
    if (holds_ > 0 && --holds_ == 0 && !heldEvents_.empty())
        QMetaObject::invokeMethod(this, &GamePlay::runHeldEvents, Qt::QueuedConnection);
}

void GamePlay::whenIdle(std::function<void()> event)
{
    if (stopped_)
        return;
    heldEvents_.push_back(std::move(event));
    runHeldEvents();
}

std::string GamePlay::initSideText() const
{
    return typedSide_.empty() ? std::string(SideText(game_.sideToMove())) : typedSide_;
}

void GamePlay::beginMove()
{
    stopAnalysis();
    moveRunning_ = true;
    emit moveStarted();
}

void GamePlay::endMove()
{
    if (!moveRunning_)
        return;
    moveRunning_ = false;
    emit moveEnded();
    restartAnalysis();
    if (!heldEvents_.empty())
        QMetaObject::invokeMethod(this, &GamePlay::runHeldEvents, Qt::QueuedConnection);
}

void GamePlay::endMoveUnlessThinking()
{
    if (!computerThinking_)
        endMove();
}

// The computer stops thinking or flashing, and what it would have played is forgotten.
void GamePlay::interruptMove()
{
    worker_.stop();
    chosen_ = nullptr;
    flashTimer_.stop();
    flashing_.reset();
    computerThinking_ = false;
    endMove();
}

void GamePlay::runHeldEvents()
{
    if (runningHeldEvents_)
        return;
    runningHeldEvents_ = true;
    while (!moveRunning_ && holds_ == 0 && !stopped_ && !heldEvents_.empty()) {
        const std::function<void()> event = std::move(heldEvents_.front());
        heldEvents_.pop_front();
        event();
    }
    runningHeldEvents_ = false;
}

void GamePlay::replaceGame(const Game& game)
{
    game_ = game;
    started_ = std::time(nullptr);
    browsing_ = false;
    hint_.reset();
    typedSide_.clear();
    partner_.forgetAnswer();
    seatLocally(Side::Black, computerPlayer_);
    emit newGameStarted();
}

// A new game on a board of `size`, with Black to move. The cells beyond the new square keep what
// they held; nothing reads them while this size is in play.
void GamePlay::startNewBoard(int size)
{
    BoardModel start = game_.board();
    start.ResetBoard(size);
    start.InitDirections();
    replaceGame(Game(start, Side::Black));
    changed();
}

void GamePlay::showPosition()
{
    emit pointChanged();
    changed();
    if (decided()) {
        emit resultShown(BoardResult(game_.board()));
        return;
    }
    emit turnShown(game_.sideToMove());
    if (blocked())
        emit gameEnded();
}

void GamePlay::seatLocally(Side person, Player& opposite)
{
    seatOf(person) = &person_;
    seatOf(OtherSide(person)) = &opposite;
}

// Plays `move` in the game for the side to move, and tells the other side's player.
void GamePlay::record(const Move& move)
{
    const Side mover = game_.sideToMove();
    game_.play(move);
    playerOf(OtherSide(mover)).opponentPlayed(move);
    changed();
}

// The game has changed: a hint and a typed side text belong to the position before.
void GamePlay::changed()
{
    ++revision_;
    hint_.reset();
    typedSide_.clear();
    emit gameChanged();
    if (!moveRunning_)
        restartAnalysis();
}

// The player of the side to move takes the turn; the move ends unless the computer thinks on.
// Where neither side can move the game is over, once a computer to move has passed.
void GamePlay::handOver()
{
    if (!decided()) {
        Player& next = playerOf(game_.sideToMove());
        if (blocked() && &next != &computerPlayer_)
            emit gameEnded();
        else
            next.takeTurn(*this);
    }
    endMoveUnlessThinking();
}

// The person moves when they like, and hears when PASS is the only way on; only the partner in a
// match they play waits for them.
void GamePlay::personToMove()
{
    const Side side = game_.sideToMove();
    if (&playerOf(OtherSide(side)) != &partner_ || !partner_.awaitsAnswer()) {
        if (!HasLegalMove(game_.board(), Colour(side)))
            emit mustPass(side);
        return;
    }
    if (!HasLegalMove(game_.board(), Colour(side))) {
        // A pass is no message the partners know: the match cannot go on.
        partner_.forgetAnswer();
        emit personCannotAnswer();
        return;
    }
    emit personToAnswer();
}

void GamePlay::computerTurn()
{
    emit thinkingStarted();
    think(Colour(game_.sideToMove()), [this](const ComputerChoice& choice) { playComputersChoice(choice); });
}

void GamePlay::think(char colour, std::function<void(const ComputerChoice&)> chosen)
{
    computerThinking_ = true;
    chosen_ = std::move(chosen);
    worker_.choose(game_.board(), colour, computerSettings());
}

void GamePlay::playComputersChoice(const ComputerChoice& choice)
{
    if (!choice.chosen()) {
        finishComputerTurn(choice);
        return;
    }
    if (choice.shallow)
        emit shallowChoiceMade();
    emit evaluated(choice.score);
    flashing_ = choice;
    flashFrame_ = 0;
    showFlashFrame();
}

// Shows the position before the move and the one after, twice, so the eye finds the move; then
// plays it.
void GamePlay::showFlashFrame()
{
    if (flashFrame_ == FlashFrames) {
        finishComputerTurn(*std::exchange(flashing_, std::nullopt));
        return;
    }
    BoardModel frame = game_.board();
    if (flashFrame_ % 2 == 1)
        PlaceStone(frame, Colour(game_.sideToMove()), flashing_->x, flashing_->y);
    emit boardShown(frame);
    flashTimer_.start(flashPauseMs_);
}

// The computer's move, or its pass when it chose none, is played; the turn goes on.
void GamePlay::finishComputerTurn(const ComputerChoice& choice)
{
    computerThinking_ = false;
    const Side side = game_.sideToMove();
    const char colour = Colour(side);
    if (choice.chosen()) {
        record(Move{colour, choice.x, choice.y, choice.score, PlayerKind::Computer});
        if (decided())
            emit resultShown(BoardResult(game_.board()));
    } else {
        record(Move::Pass(colour, PlayerKind::Computer));
        emit passed(side);
    }
    if (!decided())
        emit turnShown(game_.sideToMove());
    handOver();
}

void GamePlay::setSideFromPartner(Side side)
{
    game_.setSideToMove(side);
    changed();
}

void GamePlay::playPartnersMove(const Move& move)
{
    // A new message from the partner takes the place of one still to be answered.
    partner_.forgetAnswer();
    record(move);
}

void GamePlay::answerPartner(std::shared_ptr<Connection> connection)
{
    const Side side = game_.sideToMove();
    seatOf(OtherSide(side)) = &partner_;
    seatOf(side) = personPlaysMatch_ ? static_cast<Player*>(&person_) : &computerPlayer_;
    if (decided()) {
        emit resultShown(BoardResult(game_.board()));
    } else {
        partner_.awaitAnswerOn(std::move(connection));
    }
    handOver();
}

void GamePlay::startServing(int size)
{
    startNewBoard(size);
    game_.setSideToMove(Side::White);
    changed();
}

}  // namespace reversi
