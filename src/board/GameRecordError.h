#pragma once

#include <stdexcept>
#include <string>

namespace reversi {

// Why a game text (a GGF record, a move line, a game file) cannot be read, or a game cannot be
// written as one. The text names the problem and starts with "move N: " when it belongs to the Nth
// move as the text numbers it; the caller adds the name of the file or the clipboard.
class GameRecordError : public std::runtime_error {
public:
    explicit GameRecordError(const std::string& problem, int moveNumber = 0)
        : std::runtime_error(moveNumber > 0 ? "move " + std::to_string(moveNumber) + ": " + problem : problem),
          moveNumber_(moveNumber)
    {
    }

    // 1 for the first move of the text, 0 when the problem belongs to no move.
    int moveNumber() const { return moveNumber_; }

    // The same error with `place` (a file name) and ": " before its text.
    GameRecordError in(const std::string& place) const { return GameRecordError(place + ": " + what(), moveNumber_, 0); }

private:
    GameRecordError(const std::string& text, int moveNumber, int) : std::runtime_error(text), moveNumber_(moveNumber) {}

    int moveNumber_;
};

}  // namespace reversi
