/*
 * Turns the text messages of a network match into changes of the shared game and answers them.
 * Reads are told apart by keyword and pass through one guard that lets a single handling run at a
 * time. An init message sets up the board and this side's colour, and a move message plays the
 * partner's stone and hands the turn over. Both end in the same reply step, which either waits for
 * the person or lets the computer move and sends that move back.
 */
#include "net/MatchHandler.h"

#include "board/Rules.h"
#include "net/MatchMessages.h"

#include <string>

namespace reversi {

namespace {

std::string OffBoardMoveText(int x, int y, int boardSize)
{
    const std::string size = std::to_string(boardSize);
    return "the partner's move (" + std::to_string(x) + ", " + std::to_string(y) + ") lies off the " + size +
           " x " + size + " board";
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
    : std::runtime_error(OffBoardMoveText(x, y, boardSize)), x_(x), y_(y), boardSize_(boardSize)
{
}

MatchHandler::MatchHandler(Game& game, MatchHost& host) : game_(game), host_(host) {}

void MatchHandler::serverClientConnected(Connection& socket)
{
    host_.showClientConnected();
    socket.sendText(InitMessage(game_.board().BoardSize, host_.initSideText()));
}

void MatchHandler::clientConnected()
{
    host_.showConnectedToServer();
}

void MatchHandler::clientRead(std::string_view text, Connection& socket)
{
    const std::string_view keyword = Keyword(text);
    if (keyword == InitKeyword)
        handleAlone(&MatchHandler::handleInit, text, socket);
    else if (keyword == MoveKeyword)
        handleAlone(&MatchHandler::handleMove, text, socket);
}

// Only moves count here: an init message is ignored, since the server is the end that sends it.
void MatchHandler::serverRead(std::string_view text, Connection& socket)
{
    if (Keyword(text) == MoveKeyword)
        handleAlone(&MatchHandler::handleMove, text, socket);
}

void MatchHandler::handleAlone(Handling handling, std::string_view text, Connection& socket)
{
    // A message that comes in while another is being handled, for instance from within
    // processPendingEvents, is dropped, not queued.
    if (handling_)
        return;
    // Cleared on a throw as well, so an off-board move does not block the messages after it.
    const RunningFlag running(handling_);
    (this->*handling)(text, socket);
}

void MatchHandler::handleInit(std::string_view text, Connection& socket)
{
    host_.setBoardSizeSetting(ConvertNumber(CutField(text, InitSizeField)));
    host_.newBoard();
    // The client takes the side opposite to the server's; any other side text leaves Black.
    const std::string_view serverSide = CutField(text, InitSideField);
    if (serverSide == BlackSideText)
        setSideToMove(Side::White);
    if (serverSide == WhiteSideText)
        setSideToMove(Side::Black);
    reply(socket);
}

void MatchHandler::handleMove(std::string_view text, Connection& socket)
{
    const std::string_view letter = CutField(text, MoveLetterField);
    if (letter.size() == 1 && letter.front() == Black)
        setSideToMove(Side::Black);
    else if (letter.size() == 1 && letter.front() == White)
        setSideToMove(Side::White);
    const int x = ConvertNumber(CutField(text, MoveXField));
    const int y = ConvertNumber(CutField(text, MoveYField));
    // Checked before the stone is played, so a move off the board leaves the stones as they were.
    if (!game_.board().inPlay(x, y))
        throw OffBoardMoveError(x, y, game_.board().BoardSize);
    // The side that the letter named, or the one to move before for another letter, hands over.
    const Side mover = game_.sideToMove();
    // The x field converted, so the text reaches past the letter: the letter is there.
    game_.play(Move{letter.front(), x, y, std::nullopt, Player::Partner});
    host_.drawBoard();
    host_.processPendingEvents();
    // With the letter of Black the mover is Black, so White is to move when the reply starts.
    setSideToMove(OtherSide(mover));
    reply(socket);
}

void MatchHandler::setSideToMove(Side side)
{
    game_.setSideToMove(side);
    host_.gameChanged();
}

void MatchHandler::reply(Connection& socket)
{
    if (host_.personPlays()) {
        if (const char result = BoardResult(game_.board()); result != Undecided)
            host_.showResult(result);
        else
            host_.awaitPersonsMove();
        return;
    }
    // Read before the computer moves, so that the message names the side the move was made for.
    const char letter = Colour(game_.sideToMove());
    int x = -1;
    int y = -1;
    ComputerMove(game_, host_, x, y);
    host_.drawBoard();
    host_.processPendingEvents();
    // x still at -1 means that no move was made, and then nothing is sent.
    if (x != -1)
        socket.sendText(MoveMessage(letter, x, y));
}

}  // namespace reversi
