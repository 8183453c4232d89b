#include "FuzzCheck.h"
#include "board/BoardText.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

// Any text as a position of any size: it is refused with std::invalid_argument and a reason, or
// it sets up exactly the square of that size, holding empty cells and letters only, which reads
// back the same from its own notation.
//
// Input: byte 0 chooses the size (byte % 24, so that sizes outside 4..20 come too); the rest is
// the text.

namespace {

using namespace reversi;
using reversi::fuzz::Require;

bool IsCell(char c) { return c == Empty || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void CheckPosition(const BoardModel& model, int size)
{
    Require(model.BoardSize == size && model.CellCount == size * size, "the board has the size asked for");
    for (int x = 0; x < MaxBoardSize; ++x) {
        for (int y = 0; y < MaxBoardSize; ++y) {
            const char cell = model.board.at(x, y);
            Require(model.inPlay(x, y) ? IsCell(cell) : cell == 0, "only the square holds cells");
        }
    }
    const BoardModel again = ParseBoardText(FormatBoardText(model), size);
    Require(again.board == model.board, "a position reads back from its own notation");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int boardSize = data[0] % 24;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        CheckPosition(ParseBoardText(text, boardSize), boardSize);
    } catch (const std::invalid_argument& refusal) {
        Require(*refusal.what() != '\0', "a refusal says why");
    }
    return 0;
}
