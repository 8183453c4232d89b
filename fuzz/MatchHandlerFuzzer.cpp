#include "FuzzCheck.h"
#include "board/Board.h"
#include "board/Game.h"
#include "net/MatchMessages.h"
#include "play/MatchHandler.h"
#include "support/FakeMatchPlay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The server's or the client's handling of any received bytes, read after read, on a board of
// any size 4..20 whose store holds a sentinel outside the square in play. After every read:
// nothing outside the square in play has changed, the square holds only empty cells, stones and
// letters that reads brought, a read that failed or that names no message for the role has left
// the board as it was and sent nothing, and a reply names a stone of its colour on the board.
//
// Input: byte 0 chooses the size (4 + byte % 17); byte 1 the role (bit 0: client), the search
// depth (bit 1: 1, else 0) and the side selector (bit 2: "白"). Then the reads, each a length
// byte and that many bytes: the low 6 bits count the bytes.

namespace {

using namespace reversi;
using reversi::fuzz::Require;
using reversi::testing::FakeMatchPlay;
using reversi::testing::RecordingConnection;

constexpr char Sentinel = '#';

BoardModel StartWithSentinels(int size)
{
    BoardModel model;
    model.board.cells.fill(Sentinel);
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

// One copy of the program in one role; the game keeps its positions on the heap, so that ASan
// guards both ends of each board.
class Copy {
public:
    Copy(int size, std::uint8_t setup)
        : client_((setup & 1) != 0), play_(Game(StartWithSentinels(size), (setup & 4) != 0 ? Side::White : Side::Black))
    {
        play_.depth = (setup >> 1) & 1;
    }

    void read(std::string_view bytes)
    {
        allowLetter(bytes);
        const Board before = play_.game().board().board;
        const std::size_t sentBefore = socket_->sent.size();
        bool failed = false;
        try {
            deliver(bytes);
        } catch (const ConversionError&) {
            failed = true;
        } catch (const OffBoardMoveError&) {
            failed = true;
        }
        checkStore(before);
        const std::string_view keyword = Keyword(bytes);
        const bool named = keyword == MoveKeyword || (client_ && keyword == InitKeyword);
        if (failed || !named)
            Require(play_.game().board().board == before && socket_->sent.size() == sentBefore,
                    "a read that fails or names nothing leaves the board and sends nothing");
        Require(socket_->sent.size() <= sentBefore + 1, "one read, one reply at most");
        if (socket_->sent.size() > sentBefore)
            checkReply(socket_->sent.back());
    }

private:
    void deliver(std::string_view bytes)
    {
        if (client_)
            handler_.clientRead(bytes, socket_);
        else
            handler_.serverRead(bytes, socket_);
    }

    // A move's letter may go on the board, whatever byte it is.
    void allowLetter(std::string_view bytes)
    {
        if (Keyword(bytes) == MoveKeyword)
            letters_ += CutField(bytes, MoveLetterField);
    }

    void checkStore(const Board& before) const
    {
        const BoardModel& model = play_.game().board();
        Require(model.BoardSize >= MinBoardSize && model.BoardSize <= MaxBoardSize, "the size stays in 4..20");
        Require(model.CellCount == model.BoardSize * model.BoardSize, "the cell count is the size squared");
        BoardModel steps;
        steps.InitDirections();
        Require(model.Directions == steps.Directions, "the step vectors stay as they are");
        for (int x = 0; x < MaxBoardSize; ++x) {
            for (int y = 0; y < MaxBoardSize; ++y) {
                if (!model.inPlay(x, y))
                    Require(model.board.at(x, y) == before.at(x, y), "nothing outside the square in play changes");
                else
                    Require(letters_.find(model.board.at(x, y)) != std::string::npos,
                            "the square holds only empty cells, stones and letters that came");
            }
        }
    }

    void checkReply(std::string_view reply) const
    {
        Require(reply.size() == 14 && Keyword(reply) == MoveKeyword, "a reply is a 14-byte move");
        const char letter = reply[4];
        Require(letter == Black || letter == White, "a reply carries a colour");
        const int x = ConvertNumber(CutField(reply, MoveXField));
        const int y = ConvertNumber(CutField(reply, MoveYField));
        Require(play_.game().board().inPlay(x, y) && play_.game().board().board.at(x, y) == letter,
                "a reply names its stone on the board");
    }

    const bool client_;
    FakeMatchPlay play_;
    MatchHandler handler_{play_};
    std::shared_ptr<RecordingConnection> socket_ = std::make_shared<RecordingConnection>();
    std::string letters_{Empty, Black, White};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    Copy copy(MinBoardSize + data[0] % (MaxBoardSize - MinBoardSize + 1), data[1]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    while (!rest.empty()) {
        const auto header = static_cast<std::uint8_t>(rest.front());
        const std::string_view bytes = rest.substr(1, header & 0x3F);
        rest.remove_prefix(1 + bytes.size());
        copy.read(bytes);
    }
    return 0;
}
