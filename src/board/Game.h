#pragma once

#include "board/Board.h"
#include "board/MoveScore.h"
#include "board/RecordTag.h"
#include "board/Side.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace reversi {

// Who made a move: the person at the board, this program's computer, or a partner over the network.
enum class PlayerKind : char { Person, Computer, Partner };

// What a game record wrote with a move besides its colour and cell, kept so that a record read is
// written back whole: empty for a move played here.
struct MoveNotes {
    // The rest of the move's value after the cell or PA, as read: "/1.50/2.3" for the evaluation
    // and the seconds that a game server writes, empty when there is none.
    std::string annotation;
    // The properties between the move and the next one (a comment on the move, a clock), in order.
    std::vector<RecordTag> tags;

    friend bool operator==(const MoveNotes&, const MoveNotes&) = default;
};

// One move of a game: a stone of `colour` put on (x, y), or a pass of `colour` when x is -1.
// The colour is the letter put down, usually Black or White; a partner over the network may send
// another letter, which the rules take as they stand.
struct Move {
    char colour = Black;
    int x = -1;
    int y = -1;
    // The computer's judgement of the move, when the computer chose it.
    std::optional<MoveScore> score;
    PlayerKind player = PlayerKind::Person;
    // What a game record wrote with the move, when the move was read from one.
    MoveNotes notes{};

    static Move Pass(char colour, PlayerKind player = PlayerKind::Person) { return {colour, -1, -1, std::nullopt, player}; }
    bool isPass() const { return x < 0; }

    friend bool operator==(const Move&, const Move&) = default;
};

// A game: its start position with the side to move, the moves played in order, the position after
// each, and the current point along them. Going back keeps the later moves until a new move is
// played there, which drops them.
//
// The position at the current point is the board in play. A running move may change it in place
// (a search tries its moves there, the flashing display shows the old and the new position) as
// long as it puts it back; play() then records the move itself. A reference to the board in play
// stays valid while moves are added after it.
class Game {
public:
    // No board yet (size 0), Black to move.
    Game();
    Game(const BoardModel& start, Side toMove);
    // The start position of `size` (4..20) with Black to move.
    static Game NewGame(int size);

    const BoardModel& startPosition() const { return positions_.front().model; }
    Side startSide() const { return positions_.front().toMove; }
    // Every recorded move, those past the current point included.
    const std::vector<Move>& moves() const { return moves_; }
    // How many moves lead to the current point.
    int current() const { return current_; }
    // The position after the first `count` moves (0: the start) with its side to move.
    const BoardModel& positionAfter(int count) const;
    Side sideToMoveAfter(int count) const;

    BoardModel& board() { return positions_[static_cast<std::size_t>(current_)].model; }
    const BoardModel& board() const { return positions_[static_cast<std::size_t>(current_)].model; }
    Side sideToMove() const { return positions_[static_cast<std::size_t>(current_)].toMove; }
    // Hands the move to `side` at the current point without a move, as the side selector does.
    void setSideToMove(Side side);

    // Plays `move` at the current point: drops any later moves, puts the stone with the stones it
    // turns (without a legality test, as a partner's move is played; (x, y) must lie in the square
    // in play) and makes the colour's opponent the side to move.
    void play(const Move& move);

    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ < static_cast<int>(moves_.size()); }
    // Moves the current point to after the first `count` moves, 0..moves().size().
    void goTo(int count);
    void back() { goTo(current_ - 1); }
    void forward() { goTo(current_ + 1); }

private:
    struct Position {
        BoardModel model;
        Side toMove = Side::Black;
    };

    std::vector<Move> moves_;
    // positions_[i] follows the first i moves; a deque, so that the board in play stays where it
    // is while moves are added.
    std::deque<Position> positions_;
    int current_ = 0;
};

// Where undo and redo take a game. The person's moves are the stops: undo goes back to where the
// person was to move before their last move (taking back the computer's answer with it), and redo
// forward to their next move or to the end. Before the person's first move every move is a stop,
// so in a game the computer plays alone each undo takes back one move.
int UndoPoint(const Game& game);
int RedoPoint(const Game& game);

}  // namespace reversi
