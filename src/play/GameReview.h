#pragma once

#include "board/Game.h"
#include "engine/MoveAnalysis.h"
#include "play/ComputerWorker.h"

#include <QObject>

#include <optional>
#include <vector>

namespace reversi {

class GamePlay;

// The course of the game being played: while on, every move of the game is judged in the
// background, on a worker of its own with one thread, against the best move of its position (at a
// depth, or a time, a position). A move played, undone or replaced leaves what was judged of the
// moves before it; only what follows is judged anew.
class GameReview : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultDepth = 6;

    explicit GameReview(const GamePlay& play, QObject* parent = nullptr);

    void setOn(bool on);
    bool on() const { return on_; }
    // How deep each position is judged, or, with `seconds` above 0, for how long.
    void setLimits(int depth, double seconds);
    int depth() const { return limits_.depth; }
    double seconds() const { return limits_.seconds; }

    // What is judged of each move of the game, in order; nothing for a move not judged yet.
    const std::vector<std::optional<MoveReview>>& moves() const { return moves_; }
    // The score after `count` moves from Black's view: the value of the move that led there, or,
    // for the start, of the best move of the first position; nothing while it is not judged.
    std::optional<double> scoreAfter(int count) const;

signals:
    // moves() has changed.
    void changed();

private:
    void follow();
    void restart();

    const GamePlay& play_;
    std::shared_ptr<LiveSettings> live_ = std::make_shared<LiveSettings>();
    ComputerWorker worker_;
    AnalysisLimits limits_;
    bool on_ = false;
    // The moves judged belong to this game's moves.
    std::vector<Move> judged_;
    std::vector<std::optional<MoveReview>> moves_;
    // The first move the running review judges.
    int from_ = 0;
};

}  // namespace reversi
