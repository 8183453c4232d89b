#pragma once

#include "board/Game.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace reversi {

// The tags of a GGF record that this program reads and writes; a record's other tags (ratings,
// clocks, comments, ...) are read over and not kept.
struct RecordTags {
    std::string place;   // PC: where the game was played
    std::string date;    // DT: as GgfDate writes it, or as the record has it
    std::string black;   // PB: the player of Black
    std::string white;   // PW: the player of White
    std::string result;  // RE: see GgfResult

    friend bool operator==(const RecordTags&, const RecordTags&) = default;
};

// A game read from a record, its current point at the end, with the record's tags.
struct GameRecord {
    Game game;
    RecordTags tags;
};

// Reads the first GGF record of `text`; anything after it is not read, so a file of records
// written one after another reads as its first game. The record must start the text (blanks
// before it allowed) and be an Othello game (GM, when given) on a board of 4..20 (BO); every move
// is checked as PlayReadMove does, a pass being B[PA] or W[PA]. Cells read in either case, with
// any "/eval/time" after them; a backslash takes the next character of a value as it stands.
// After the last move the side to move is the opponent of its colour, or the BO side when there is
// none. Throws GameRecordError naming what is wrong, with the move number (the count of B and W
// tags up to it) where there is one: not text, too large, not GGF, a game other than Othello, a
// size outside 4..20, a bad BO, a cell off the board, a move not legal, a record cut short.
GameRecord ReadGgf(std::string_view text);

// ReadGgf on the file at `path`; the errors name the file, as ReadGameFile's do.
GameRecord ReadGgfFile(const std::filesystem::path& path);

// A pasted game: a GGF record when the text starts with "(;", a move line (ReadMoveLine, from the
// start position of `size`) otherwise.
GameRecord ReadPastedGame(std::string_view text, int size);

// `game`, every move of it, as one GGF record ending in a line feed (on one line unless a tag holds a
// line break), so that records written one after another make a file of games:
//   (;GM[Othello]PC[..]DT[..]PB[..]PW[..]RE[..]TY[8]BO[8 -------- ... *]B[d3]W[c5]...;)
// Empty tags are left out; RE is tags.result, or GgfResult(game) when that is empty. Where the
// game hands the move to a side out of turn, a pass of the side that gave up its turn is written
// first, so the record reads back with that pass in it. Scores are not written. Throws
// GameRecordError as CheckWritable does.
std::string WriteGgf(const Game& game, const RecordTags& tags);

// The result of `game` once it has ended (neither side has a legal move after its last move), as
// GGF has it: Black's stones less White's, the empty cells counted for the side ahead, with a sign
// and two decimals: "+6.00", "-64.00", "+0.00" for a draw. Empty while the game goes on.
std::string GgfResult(const Game& game);

// `when` as GGF dates are written, in UTC: "2024.05.01_13:04:59.UTC".
std::string GgfDate(std::time_t when);

}  // namespace reversi
