#pragma once

#include "board/Game.h"

#include <string>
#include <string_view>

namespace reversi {

// A cell as game texts name it: column x from 0 at the left, row y from 0 at the top.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// A pass in a move line. Read also as "pa" in either case, the word of GGF.
inline constexpr std::string_view PassToken = "--";

// The most moves a game read from a text may hold. A 20 x 20 game has at most 396 stones; the
// rest leaves room for passes, and the limit keeps a text of passes alone from filling memory.
inline constexpr int MaxReadMoves = 2000;

// The name of (x, y): the column as a letter from 'a', the row as a number from 1: "a1" is the
// top-left cell, "t20" the bottom-right one of a 20 x 20 board.
std::string CellName(int x, int y);
// The two halves of a cell's name: the column's letter and the row's number.
std::string ColumnName(int x);
std::string RowName(int y);

// Reads a cell name, the letter in either case ("d3", "D3"). Throws GameRecordError, numbered
// `moveNumber`, for text that is no cell name or a cell off a board of `size`.
Cell ReadCellName(std::string_view name, int size, int moveNumber = 0);

// Plays `move`, read from a text where it is move `moveNumber`, after checking it. A move must
// come from the side to move and a stone must be legal for its colour. A pass is taken whether or
// not the side had a legal move, since a player of this program may give up a turn. A text may
// leave out the pass of a side with no legal move: when the move is the other colour's, that pass
// is put in first. Throws GameRecordError numbered `moveNumber`, the game then partly played.
void PlayReadMove(Game& game, const Move& move, int moveNumber);

// Throws GameRecordError, numbered by the move, when no game text can hold `game` so that it reads
// back: no board, a stone of a colour other than Black and White, or one put where the rules allow none (a
// partner's move is played unchecked).
void CheckWritable(const Game& game);

// The moves of `game` as one line, "d3c5f6...", for the clipboard. A pass is written as "--",
// except the pass of a side without a legal move just before the other side's stone, which
// ReadMoveLine puts back (as other programs' lines leave such passes out). Where the game hands
// the move to a side out of turn (the side selector, or a White start), a "--" of the side that
// gave up its turn comes first. Throws GameRecordError as CheckWritable does, and when the game
// does not begin at the start position of its size (a set-up position needs a GGF record).
std::string WriteMoveLine(const Game& game);

// The game of a move line played from the start position of `size` with Black to move: cells and
// passes ("--" or "pa"), blanks and line breaks allowed between them. Every move is checked as by
// PlayReadMove; a cell that the side to move cannot take is the other side's after a pass when
// the side to move has no legal move. Throws GameRecordError naming the problem and the move's
// number in the line.
Game ReadMoveLine(std::string_view line, int size);

}  // namespace reversi
