#include "FuzzCheck.h"
#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Any bytes as a game text, read as a GGF record, as every game of a GGF text and as a move line of
// an 8 x 8 game: the text is refused with a GameRecordError that says why (naming the record after
// the first and the move where it names them), or the game read writes out and reads back as the
// same game, with the same tags and the same notes on its moves; the games of a text read one by
// one as they are listed, and written out, one after another or after their count, list the same.

namespace {

using namespace reversi;
using reversi::fuzz::Require;

constexpr int LineSize = 8;

bool SameGame(const Game& a, const Game& b)
{
    return a.moves() == b.moves() && FormatBoardText(a.board()) == FormatBoardText(b.board()) &&
           a.sideToMove() == b.sideToMove() && a.startSide() == b.startSide() &&
           FormatBoardText(a.startPosition()) == FormatBoardText(b.startPosition());
}

void CheckRefusal(const GameRecordError& refusal)
{
    std::string_view what = refusal.what();
    Require(!what.empty() && what.find('\n') == std::string::npos, "a refusal says why on one line");
    if (what.starts_with("record ")) {
        const std::size_t colon = what.find(": ");
        Require(colon != std::string_view::npos, "a refusal that names a record goes on after its number");
        what.remove_prefix(colon + 2);
    }
    Require(refusal.moveNumber() == 0 || what.starts_with("move " + std::to_string(refusal.moveNumber()) + ": "),
            "a refusal that names a move starts with its number");
}

void CheckRecord(std::string_view text)
{
    GameRecord read;
    try {
        read = ReadGgf(text);
    } catch (const GameRecordError& refusal) {
        CheckRefusal(refusal);
        return;
    }
    const std::string written = WriteGgf(read.game, read.tags);
    const GameRecord again = ReadGgf(written);
    Require(SameGame(again.game, read.game), "a record read writes and reads back as the same game");
    RecordTags expected = read.tags;
    if (expected.result.empty())
        expected.result = GgfResult(read.game);
    Require(again.tags == expected, "a record read writes and reads back with the same tags");
}

void CheckGames(std::string_view text)
{
    std::vector<GameSummary> games;
    try {
        games = ListGgfGames(text);
    } catch (const GameRecordError& refusal) {
        CheckRefusal(refusal);
        return;
    }
    Require(!games.empty(), "a text listed holds a game");
    std::string written;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRecord read = ReadGgf(text, i);
        Require(read.tags.black == games[i].black && static_cast<int>(read.game.moves().size()) == games[i].moves,
                "a game listed reads by its number");
        written += WriteGgf(read.game, read.tags);
    }
    bool beyondRefused = false;
    try {
        ReadGgf(text, games.size());
    } catch (const GameRecordError& refusal) {
        beyondRefused = std::string_view(refusal.what()).starts_with("there is no game");
    }
    Require(beyondRefused, "a game past the last is refused as none");
    Require(ListGgfGames(written) == games, "the games of a text written one after another list the same");
    Require(ListGgfGames(std::to_string(games.size()) + " " + written) == games,
            "the games of a text written after their count list the same");
}

void CheckLine(std::string_view text)
{
    Game read;
    try {
        read = ReadMoveLine(text, LineSize);
    } catch (const GameRecordError& refusal) {
        CheckRefusal(refusal);
        return;
    }
    Require(SameGame(ReadMoveLine(WriteMoveLine(read), LineSize), read), "a move line read writes and reads back as the same game");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRecord(text);
    CheckGames(text);
    CheckLine(text);
    return 0;
}
