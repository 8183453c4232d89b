#include "play/GameReview.h"

#include "play/GamePlay.h"

#include <algorithm>

namespace reversi {

namespace {

// The moves `a` and `b` have in common from the start, as played (who judged them aside).
std::size_t CommonMoves(const std::vector<Move>& a, const std::vector<Move>& b)
{
    const auto same = [](const Move& m, const Move& n) { return m.colour == n.colour && m.x == n.x && m.y == n.y; };
    const auto [end, unused] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), same);
    return static_cast<std::size_t>(end - a.begin());
}

// The moves of `game` from move `from` on, as a game that starts in the position before them.
Game Rest(const Game& game, int from)
{
    Game rest(game.positionAfter(from), game.sideToMoveAfter(from));
    for (std::size_t i = static_cast<std::size_t>(from); i < game.moves().size(); ++i)
        rest.play(game.moves()[i]);
    return rest;
}

}  // namespace

GameReview::GameReview(const GamePlay& play, QObject* parent) : QObject(parent), play_(play), worker_(live_)
{
    limits_.depth = DefaultDepth;
    limits_.threads = 1;
    connect(&play, &GamePlay::gameChanged, this, &GameReview::follow);
    connect(&play, &GamePlay::newGameStarted, this, &GameReview::follow);
    connect(&worker_, &ComputerWorker::reviewed, this, [this](const MoveReview& move) {
        // The review numbers the moves of the rest of the game it was given.
        const std::size_t index = static_cast<std::size_t>(from_ + move.number - 1);
        if (index < moves_.size()) {
            moves_[index] = move;
            moves_[index]->number = static_cast<int>(index) + 1;
            emit changed();
        }
    });
}

void GameReview::setOn(bool on)
{
    on_ = on;
    if (on)
        follow();
    else
        worker_.stop();
}

void GameReview::setLimits(int depth, double seconds)
{
    limits_.depth = depth;
    limits_.seconds = seconds;
    judged_.clear();
    moves_.clear();
    follow();
}

// Keeps what was judged of the moves the game still has, and judges the rest.
void GameReview::follow()
{
    if (!on_)
        return;
    const Game& game = play_.game();
    const std::size_t kept = std::min(CommonMoves(judged_, game.moves()), moves_.size());
    judged_ = game.moves();
    moves_.resize(kept);
    moves_.resize(game.moves().size());
    limits_.strength = play_.strength();
    restart();
    emit changed();
}

void GameReview::restart()
{
    const auto missing = std::find(moves_.begin(), moves_.end(), std::nullopt);
    if (missing == moves_.end()) {
        worker_.stop();
        return;
    }
    from_ = static_cast<int>(missing - moves_.begin());
    worker_.review(Rest(play_.game(), from_), limits_);
}

std::optional<double> GameReview::scoreAfter(int count) const
{
    if (count == 0)
        return moves_.empty() || !moves_.front() ? std::nullopt
                                                 : std::optional(BlackView(moves_.front()->best.discs, moves_.front()->colour));
    const std::optional<MoveReview>& move = moves_.at(static_cast<std::size_t>(count - 1));
    if (!move)
        return std::nullopt;
    return BlackView(move->played.discs, move->colour);
}

}  // namespace reversi
