#include "FuzzCheck.h"
#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any bytes as a game text, read both as a GGF record and as a move line of an 8 x 8 game: the
// text is refused with a GameRecordError that says why (starting "move N: " when it names a move),
// or the game read writes out and reads back as the same game, with the same tags.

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
    const std::string what = refusal.what();
    Require(!what.empty() && what.find('\n') == std::string::npos, "a refusal says why on one line");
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
    CheckLine(text);
    return 0;
}
