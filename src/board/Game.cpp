/*
 * Keeps a game as its moves and the position after each count of moves, with current_ marking the
 * one shown. Positions are one more than moves, as the start is position 0. Going back only moves
 * the mark; the later moves stay until play() cuts them off. UndoPoint and RedoPoint just compute
 * a count, which goTo() can then take.
 */
#include "board/Game.h"

#include "board/Rules.h"

#include <algorithm>
#include <cassert>

namespace reversi {

Game::Game() : positions_{Position{}} {}

Game::Game(const BoardModel& start, Side toMove) : positions_{Position{start, toMove}} {}

Game Game::NewGame(int size)
{
    BoardModel start;
    start.ResetBoard(size);
    start.InitDirections();
    return Game(start, Side::Black);
}

const BoardModel& Game::positionAfter(int count) const
{
    // A count out of range throws std::out_of_range, a negative one too, as it converts to a huge
    // index.
    return positions_.at(static_cast<std::size_t>(count)).model;
}

Side Game::sideToMoveAfter(int count) const
{
    return positions_.at(static_cast<std::size_t>(count)).toMove;
}

void Game::setSideToMove(Side side) { positions_[static_cast<std::size_t>(current_)].toMove = side; }

void Game::play(const Move& move)
{
    // Played at count 2 of a 5-move game, this leaves 2 moves and 3 positions before the new ones
    // are added.
    moves_.resize(static_cast<std::size_t>(current_));
    positions_.resize(static_cast<std::size_t>(current_) + 1);
    // The turn follows from the move's colour, not from the stored side; a pass adds an unchanged
    // board.
    Position next{board(), OtherSide(SideOf(move.colour))};
    if (!move.isPass()) {
        assert(next.model.inPlay(move.x, move.y));
        PlaceStone(next.model, move.colour, move.x, move.y);
    }
    moves_.push_back(move);
    positions_.push_back(next);
    ++current_;
}

void Game::goTo(int count)
{
    assert(count >= 0 && count <= static_cast<int>(moves_.size()));
    current_ = count;
}

namespace {

bool IsStop(const Game& game, int point)
{
    const std::vector<Move>& moves = game.moves();
    const auto firstPersons = std::ranges::find(moves, PlayerKind::Person, &Move::player);
    // With no move by a person the search ends at moves.size(), so every point is a stop. The end
    // is tested before moves[point] is read.
    return point <= firstPersons - moves.begin() || point == static_cast<int>(moves.size()) ||
           moves[static_cast<std::size_t>(point)].player == PlayerKind::Person;
}

}  // namespace

int UndoPoint(const Game& game)
{
    // If a person made moves 0 and 2 of four, undo from 4 skips 3 and stops at 2.
    int point = game.current() - 1;
    while (point > 0 && !IsStop(game, point))
        --point;
    return std::max(point, 0);
}

int RedoPoint(const Game& game)
{
    const int end = static_cast<int>(game.moves().size());
    int point = game.current() + 1;
    while (point < end && !IsStop(game, point))
        ++point;
    return std::min(point, end);
}

}  // namespace reversi
