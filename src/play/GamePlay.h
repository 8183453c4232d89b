#pragma once

#include "board/Game.h"
#include "board/MoveScore.h"
#include "engine/ComputerChoice.h"
#include "engine/MoveAnalysis.h"
#include "play/ComputerWorker.h"
#include "play/Players.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace reversi {

class NetworkMatch;

// The game being played: the game with its moves, the computer's settings, and a player on each
// side (the person at the window, the computer, or a partner over the network) whom the game play
// asks for the move when that side is to move. The window sends it the person's intents and shows
// what it reports; it holds no widget and no window text.
//
// A move (the person's move with the computer's answer, a computer turn, a hint, or a partner's
// message with its reply) runs from the intent or message that starts it until no player thinks
// or flashes a move any more. The person's intents are ignored meanwhile (the window greys its
// controls), but for those that replace the game (a new board, a game set, undo and redo), which
// stop the computer first. Partner messages wait, in the order they came, until the move has
// ended and the window has no question open (holdPartner()).
class GamePlay : public QObject {
    Q_OBJECT

public:
    // How long each of the four frames of a played move's flash stands.
    static constexpr int FlashPauseMs = 100;

    explicit GamePlay(QObject* parent = nullptr);
    ~GamePlay() override;

    const Game& game() const { return game_; }
    NetworkMatch& match() { return *match_; }
    const NetworkMatch& match() const { return *match_; }
    bool moveRunning() const { return moveRunning_; }
    // Neither side can move any more: the board is full, or every empty cell is out of reach.
    bool gameOver() const;
    // A partner is connected and the game goes on: the game belongs to the match, and is neither
    // undone nor replaced.
    bool matchInProgress() const;
    // Whether the person may move: in a match they play, only while the partner awaits their
    // answer; outside one, always (when no move runs).
    bool personsTurn() const;
    // The computer's suggestion for the current position, until the game changes.
    const std::optional<std::pair<int, int>>& hint() const { return hint_; }
    // When the game in play began.
    std::time_t started() const { return started_; }
    // Counts the changes of the game: a decision taken on one revision holds for it alone.
    int revision() const { return revision_; }

    // What the computer plays with. The depth and the trace may change while it thinks: the
    // progress follows the depth, and the trace shows or stops showing trial positions.
    void setDepth(int depth) { live_->depth = depth; }
    int depth() const { return live_->depth; }
    void setTrace(bool on) { live_->trace = on; }
    void setSecondsPerMove(double seconds) { computer_.secondsPerMove = seconds; }
    void setExactEmpties(int empties) { computer_.exactEmpties = empties; }
    void setThreads(int threads) { computer_.threads = threads; }
    // The computer's evaluation: the classic weighted stone count or the strong one.
    void setStrength(Strength strength);
    Strength strength() const { return computer_.strength; }
    // While on, every legal move of the person to move is judged on the worker in the background,
    // deeper and deeper, until the position changes.
    void setAnalysis(bool on);
    bool analysisOn() const { return analysisOn_; }
    // The judgement of every legal move of the position in play, as deep as it has come; nothing
    // while none is under way or done.
    const std::optional<MoveAnalysis>& analysis() const { return analysis_; }
    // The computer's settings, with the depth as it stands now.
    ComputerSettings computerSettings() const;
    // 0: no pause between the frames of a played move's flash, for runs that nobody watches.
    void setFlashPause(int milliseconds) { flashPauseMs_ = milliseconds; }
    // Whether the person plays network matches in place of the computer.
    void setPersonPlaysMatch(bool on) { personPlaysMatch_ = on; }
    bool personPlaysMatch() const { return personPlaysMatch_; }

    // Why the person cannot play (x, y) now: it is the partner's move in a match the person plays,
    // or the rules refuse the cell.
    enum class Refusal { None, PartnersTurn, Illegal };
    Refusal refusal(int x, int y) const;
    // The person's move on (x, y), which refusal() lets through: the computer answers, or in a
    // match the person plays, the move goes to the partner.
    void playCell(int x, int y);
    // The computer moves for the side to move; in a match the person plays, it makes their reply.
    void computerMove();
    // The person gives up their turn to the computer.
    void pass();
    void undo();
    void redo();
    // Shows the position after the first `point` moves; a move there drops the later ones.
    void goTo(int point);
    // Whether a move now would drop the moves after a position chosen with goTo(): the window
    // asks the person first.
    bool dropsLaterMoves() const;
    // A new game on a board of `size` with Black to move.
    void newBoard(int size);
    // `game` takes the place of the one in play, at its current point.
    void setGame(const Game& game);
    // The side selector: hands the move to `side` without a move. `typedText`, the Big5 bytes of
    // a text the person typed that names no side, goes out as the server's side in init
    // messages until the game changes.
    void setSideToMove(Side side, std::string typedText = {});
    // The computer's choice for the side to move, shown without playing it.
    void askHint();
    // The program is closing: whatever runs stops at once, and nothing more is reported.
    void stop();

    // While held (by a question the window has open), partner messages wait.
    void holdPartner() { ++holds_; }
    void releasePartner();
    // Runs `event` now when nothing holds partner events back, else once nothing does.
    void whenIdle(std::function<void()> event);
    bool partnerEventsWaiting() const { return !heldEvents_.empty(); }

    // The Big5 bytes of the side that the server names in its init messages.
    std::string initSideText() const;

signals:
    void moveStarted();
    void moveEnded();
    // Another game has taken the place of the one in play (a new board, a game set, a match).
    void newGameStarted();
    // The game has changed: a move or a pass was played, or the side to move set.
    void gameChanged();
    // The current point has moved along the moves (undo, redo, goTo, a game set): the whole
    // position is to be shown afresh.
    void pointChanged();
    // A position to show for a moment in place of the game's: a frame of a played move's flash,
    // or a trial position of the trace.
    void boardShown(const reversi::BoardModel& board);
    // The computer has begun to think, and how far it has come.
    void thinkingStarted();
    void progressed(int percent);
    // Thinking by time, the computer has begun to search `depth` plies deep.
    void searchDepthReached(int depth);
    // The computer's score of the move it chose.
    void evaluated(const reversi::MoveScore& score);
    // The status line: `side` is to move, or the board is decided.
    void turnShown(reversi::Side side);
    void resultShown(char result);
    // `side` has passed.
    void passed(reversi::Side side);
    // The computer's search counted none of its moves, so it played the best by the evaluation.
    void shallowChoiceMade();
    // PASS or the computer's move found the game over and did nothing else.
    void gameOverNoted();
    // Neither side can move while cells are empty: the game is over, its result counted as game
    // records count it (the empty cells to the side ahead).
    void gameEnded();
    // The person is to move and has no legal move: PASS is the way on.
    void mustPass(reversi::Side side);
    // In a match the person plays, the partner's move has come and the person is to answer it;
    // or the person has no legal move, and since a pass is no message, the match cannot go on.
    void personToAnswer();
    void personCannotAnswer();
    // A hint search has begun; it ends with the move found, or with none.
    void hintStarted();
    void hintFound(int x, int y, const reversi::MoveScore& score);
    void noHintFound();
    // analysis() has changed: a deeper judgement, or none any more.
    void analysisChanged();

private:
    friend class NetworkMatch;
    friend class PersonPlayer;
    friend class ComputerPlayer;

    void beginMove();
    void endMove();
    void endMoveUnlessThinking();
    void interruptMove();
    // Undo and redo: the game goes to `point`, ending whatever move runs, unless a match is on.
    void stepTo(int point);
    void runHeldEvents();
    void replaceGame(const Game& game);
    void startNewBoard(int size);
    void showPosition();
    Player*& seatOf(Side side) { return seats_[side == Side::White ? 1 : 0]; }
    Player& playerOf(Side side) const { return *seats_[side == Side::White ? 1 : 0]; }
    // Seats the person on `side` and the computer on the other, as play at the window does.
    void seatLocally(Side person, Player& opposite);
    void record(const Move& move);
    void handOver();
    bool decided() const;
    // Neither side can move on a board that is not full.
    bool blocked() const;

    // The players' side of a turn.
    void personToMove();
    void computerTurn();
    void think(char colour, std::function<void(const ComputerChoice&)> chosen);
    void playComputersChoice(const ComputerChoice& choice);
    void showFlashFrame();
    void finishComputerTurn(const ComputerChoice& choice);
    void changed();

    // The background analysis of the person's moves.
    bool personIsToMove() const;
    void restartAnalysis();
    void stopAnalysis();

    // The network match's side.
    void setSideFromPartner(Side side);
    void startBoardFromPartner(int size);
    void playPartnersMove(const Move& move);
    void answerPartner(std::shared_ptr<Connection> connection);
    void startServing(int size);

    Game game_;
    std::shared_ptr<LiveSettings> live_ = std::make_shared<LiveSettings>();
    ComputerSettings computer_;
    ComputerWorker worker_;
    std::function<void(const ComputerChoice&)> chosen_;
    PersonPlayer person_;
    ComputerPlayer computerPlayer_;
    PartnerPlayer partner_;
    std::array<Player*, 2> seats_{&person_, &computerPlayer_};
    // A child object, so that the window finds its sockets; deleted first, while the game play stands.
    NetworkMatch* match_;
    std::optional<std::pair<int, int>> hint_;
    std::time_t started_ = 0;
    int revision_ = 0;
    std::string typedSide_;
    bool browsing_ = false;
    bool personPlaysMatch_ = false;
    int flashPauseMs_ = FlashPauseMs;
    QTimer flashTimer_;
    // The move being flashed and the frame shown.
    std::optional<ComputerChoice> flashing_;
    int flashFrame_ = 0;

    bool analysisOn_ = false;
    bool analysing_ = false;
    std::optional<MoveAnalysis> analysis_;

    bool moveRunning_ = false;
    bool computerThinking_ = false;
    bool stopped_ = false;
    int holds_ = 0;
    std::deque<std::function<void()>> heldEvents_;
    bool runningHeldEvents_ = false;
};

}  // namespace reversi
