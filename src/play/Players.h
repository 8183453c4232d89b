#pragma once

#include "board/Game.h"
#include "net/Connection.h"

#include <memory>

namespace reversi {

class GamePlay;

// Who makes the moves of one side: the person at the window, this program's computer, or a
// partner over the network. The game play seats a player on each side and hands the turn to the
// player of the side to move, who answers through the game play, now or later.
class Player {
public:
    virtual ~Player() = default;

    // Who this is, as the game's moves record it.
    virtual PlayerKind kind() const = 0;
    // It is this player's turn at the game's current position, which is not decided.
    virtual void takeTurn(GamePlay& play) = 0;
    // The player of the other side has played `move` (a stone or a pass) in the game.
    virtual void opponentPlayed([[maybe_unused]] const Move& move) {}
};

// The person at the window: their moves come as the window's intents.
class PersonPlayer final : public Player {
public:
    PlayerKind kind() const override { return PlayerKind::Person; }
    void takeTurn(GamePlay& play) override;
};

// This program's computer: it thinks on the worker, flashes the move it chose and plays it, or
// passes when it chose none.
class ComputerPlayer final : public Player {
public:
    PlayerKind kind() const override { return PlayerKind::Computer; }
    void takeTurn(GamePlay& play) override;
};

// A partner over the network. Its moves arrive as messages, each answered on the connection that
// brought it: the move played in answer goes back there.
class PartnerPlayer final : public Player {
public:
    PlayerKind kind() const override { return PlayerKind::Partner; }
    // Its move comes when the partner sends it.
    void takeTurn(GamePlay&) override {}
    void opponentPlayed(const Move& move) override;

    // The partner's last message is to be answered on `connection`.
    void awaitAnswerOn(std::shared_ptr<Connection> connection) { answerTo_ = std::move(connection); }
    // Whether an answer is owed: the partner waits for it.
    bool awaitsAnswer() const { return answerTo_ != nullptr; }
    // No answer is owed any more (the partner left, a new game began).
    void forgetAnswer() { answerTo_.reset(); }

private:
    std::shared_ptr<Connection> answerTo_;
};

}  // namespace reversi
