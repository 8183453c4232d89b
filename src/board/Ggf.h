#pragma once

#include "board/Game.h"
#include "board/RecordTag.h"

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reversi {

// The most games read from one text. A 16 MiB file of games this program wrote holds fewer: some
// 93 000 4 x 4 games (180 bytes or more each) or 34 000 8 x 8 ones (about 500 bytes); the cap keeps
// a text of tiny records from filling memory with the list of its games.
inline constexpr std::size_t MaxGamesInText = 100000;

// The tags of a GGF record, as read and as written. The ones named here are those this program
// fills in for a game of its own; `others` keeps the rest of a record read, so that saving it again
// loses nothing.
struct RecordTags {
    std::string place;   // PC: where the game was played
    std::string date;    // DT: as GgfDate writes it, or as the record has it
    std::string black;   // PB: the player of Black
    std::string white;   // PW: the player of White
    std::string result;  // RE: see GgfResult; see also TagsToSave
    // The record's other tags before its first move, in their order: ratings (RB, RW), the clock
    // (TI), the type of game (TY), comments, the tags of other programs. GM, BO and a TY that is
    // only the board's size are not among them: WriteGgf writes those itself.
    std::vector<RecordTag> others{};

    friend bool operator==(const RecordTags&, const RecordTags&) = default;
};

// A game read from a record, its current point at the end, with the record's tags. Its moves keep
// what the record wrote with them (MoveNotes).
struct GameRecord {
    Game game;
    RecordTags tags;
};

// What a list to choose one game of a text from shows of each.
struct GameSummary {
    std::string black;   // PB, empty when the record names nobody
    std::string white;   // PW
    std::string date;    // DT
    // RE as the record has it, else the result of the game's end (GgfResult), else empty while the
    // game goes on.
    std::string result;
    int size = 0;   // the side of the board
    int moves = 0;  // the moves read, passes included

    friend bool operator==(const GameSummary&, const GameSummary&) = default;
};

// Reads game `index` (0 for the first) of a GGF text. A text holds one record, records one after
// another (blanks between them allowed), or a count of its records before them, as the game servers
// write a synchronised game: "2 (;GM[Othello]...;)(;GM[Othello]...;)". The first record must start
// the text (a byte order mark and blanks before it allowed); the records before the game read are
// only scanned for their ends, and nothing after it is read, so a broken later record or a wrong
// count does not stop the first game from reading.
//
// A record must be an Othello game (GM, when given) on a board of 4..20 (BO); every move is checked
// as PlayReadMove does, a pass being B[PA] or W[PA]. Cells read in either case, with any
// "/eval/time" after them, which the move keeps; a backslash takes the next character of a value as
// it stands. After the last move the side to move is the opponent of its colour, or the BO side when
// there is none. The tags before the first move go to RecordTags, those after a move to its notes.
//
// Throws GameRecordError naming what is wrong, with the move number (the count of B and W tags up
// to it) where there is one, and "record N: " before it in every record after the first: not
// text, too large, not GGF, a game other than Othello, a size outside 4..20, a bad BO, a cell off
// the board, a move not legal, a record cut short, no game `index` in the text.
GameRecord ReadGgf(std::string_view text, std::size_t index = 0);

// Every game of a GGF text, read and checked as ReadGgf reads them, in order. Throws as ReadGgf does,
// and also when something other than blanks or another record follows a record, when the count
// before the records is not the number of records, or when the text holds more than MaxGamesInText.
std::vector<GameSummary> ListGgfGames(std::string_view text);

// ReadGgf and ListGgfGames on the file at `path`; the errors name the file, as ReadGameFile's do.
GameRecord ReadGgfFile(const std::filesystem::path& path, std::size_t index = 0);
std::vector<GameSummary> ListGgfFile(const std::filesystem::path& path);

// A pasted game: the first game of a GGF text when the text starts as one (with "(;" or with a count
// and "(;"), a move line (ReadMoveLine, from the start position of `size`) otherwise.
GameRecord ReadPastedGame(std::string_view text, int size);

// The tags to save `now` with, a game that began as `opened` and may have been played on or taken
// back since: the tags read, but the result left to the game (RE as GgfResult has it) once its moves
// are no longer those read, since the record's result belonged to the game it held.
RecordTags TagsToSave(const GameRecord& opened, const Game& now);

// `game`, every move of it, as one GGF record ending in a line feed (on one line unless a tag holds a
// line break), so that records written one after another make a file of games:
//   (;GM[Othello]PC[..]DT[..]PB[..]PW[..]RE[..]TY[8]BO[8 -------- ... *]B[d3]W[c5]...;)
// Empty tags are left out; RE is tags.result, or GgfResult(game) when that is empty. The tags of
// tags.others come after RE, in their order, and TY[size] is written only when they hold no TY. A
// move's notes are written back with it: "B[d3/1.50/2.3]C[..]". Where the game hands the move to a
// side out of turn, a pass of the side that gave up its turn is written first, so the record reads
// back with that pass in it. Scores are not written. Throws GameRecordError as CheckWritable does,
// and for a kept tag that would not read back in its place: a name not all ASCII letters, or one
// this program writes itself (GM, BO, B, W and the named tags), or an annotation that does not
// start with '/'.
std::string WriteGgf(const Game& game, const RecordTags& tags);

// The result of `game` once it has ended (neither side has a legal move after its last move), as
// GGF has it: Black's stones less White's, the empty cells counted for the side ahead, with a sign
// and two decimals: "+6.00", "-64.00", "+0.00" for a draw. Empty while the game goes on.
std::string GgfResult(const Game& game);

// `when` as GGF dates are written, in UTC: "2024.05.01_13:04:59.UTC".
std::string GgfDate(std::time_t when);

}  // namespace reversi
