#include "net/MatchHandler.h"

#include "board/Rules.h"
#include "board/Texts.h"
#include "board/Turn.h"
#include "net/MatchMessages.h"

#include <string>

namespace reversi {

namespace {

// 對方傳來的棋步 (x, y) 不在 N x N 的棋盤上，已略過。請兩邊重新開始對戰。
std::string OffBoardMoveText(int x, int y, int boardSize)
{
    const std::string size = std::to_string(boardSize);
    return "\xB9\xEF\xA4\xE8\xB6\xC7\xA8\xD3\xAA\xBA\xB4\xD1\xA8\x42 (" + std::to_string(x) + ", " +
           std::to_string(y) + ") \xA4\xA3\xA6\x62 " + size + " x " + size +
           " \xAA\xBA\xB4\xD1\xBD\x4C\xA4\x57\xA1\x41\xA4\x77\xB2\xA4\xB9\x4C\xA1\x43"
           "\xBD\xD0\xA8\xE2\xC3\xE4\xAD\xAB\xB7\x73\xB6\x7D\xA9\x6C\xB9\xEF\xBE\xD4\xA1\x43";
}

// Marks a handling as running for as long as it lasts, however it ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

OffBoardMoveError::OffBoardMoveError(int x, int y, int boardSize)
    : std::runtime_error(OffBoardMoveText(x, y, boardSize))
{
}

MatchHandler::MatchHandler(BoardModel& model, MatchHost& host) : model_(model), host_(host) {}

void MatchHandler::serverClientConnected(Connection& socket)
{
    host_.showStatus(texts::ClientConnected);
    socket.sendText(InitMessage(model_.BoardSize, host_.sideText()));
}

void MatchHandler::clientConnected()
{
    host_.showStatus(texts::ConnectedToServer);
}

void MatchHandler::clientRead(std::string_view text, Connection& socket)
{
    const std::string_view keyword = Keyword(text);
    if (keyword == InitKeyword)
        handleAlone(&MatchHandler::handleInit, text, socket);
    else if (keyword == MoveKeyword)
        handleAlone(&MatchHandler::handleMove, text, socket);
}

void MatchHandler::serverRead(std::string_view text, Connection& socket)
{
    if (Keyword(text) == MoveKeyword)
        handleAlone(&MatchHandler::handleMove, text, socket);
}

void MatchHandler::handleAlone(Handling handling, std::string_view text, Connection& socket)
{
    if (handling_)
        return;
    const RunningFlag running(handling_);
    (this->*handling)(text, socket);
}

void MatchHandler::handleInit(std::string_view text, Connection& socket)
{
    host_.setBoardSizeSetting(ConvertNumber(CutField(text, InitSizeField)));
    host_.newBoard();
    // Both tests read the message, so at most one applies; any other side text leaves "黑".
    const std::string_view serverSide = CutField(text, InitSideField);
    if (serverSide == texts::BlackSide)
        host_.setSideText(texts::WhiteSide);
    if (serverSide == texts::WhiteSide)
        host_.setSideText(texts::BlackSide);
    reply(socket);
}

void MatchHandler::handleMove(std::string_view text, Connection& socket)
{
    const std::string_view letter = CutField(text, MoveLetterField);
    if (letter.size() == 1 && letter.front() == Black)
        host_.setSideText(texts::BlackSide);
    else if (letter.size() == 1 && letter.front() == White)
        host_.setSideText(texts::WhiteSide);
    const int x = ConvertNumber(CutField(text, MoveXField));
    const int y = ConvertNumber(CutField(text, MoveYField));
    if (!model_.inPlay(x, y))
        throw OffBoardMoveError(x, y, model_.BoardSize);
    // The x field converted, so the text reaches past the letter: the letter is there.
    PlaceStone(model_, letter.front(), x, y);
    host_.drawBoard();
    host_.processPendingEvents();
    host_.setSideText(FlippedSide(host_.sideText()));
    reply(socket);
}

void MatchHandler::reply(Connection& socket)
{
    const char letter = SideColour(host_.sideText());
    int x = -1;
    int y = -1;
    ComputerMove(model_, host_, x, y);
    host_.drawBoard();
    host_.processPendingEvents();
    if (x != -1)
        socket.sendText(MoveMessage(letter, x, y));
}

}  // namespace reversi
