/*
 * Turns the text messages of a network match into calls on the game behind MatchPlay. The keyword
 * picks the handling, which cuts out and converts the fields, changes the game and then asks for
 * an answer on the connection that brought the message. The side to move has to be settled before
 * that last call, because its player is the one who answers. Nothing is kept here between
 * messages.
 */
#include "play/MatchHandler.h"

#include "board/Board.h"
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

}  // namespace

OffBoardMoveError::OffBoardMoveError(int x, int y, int boardSize)
    : std::runtime_error(OffBoardMoveText(x, y, boardSize)), x_(x), y_(y), boardSize_(boardSize)
{
}

void MatchHandler::serverClientConnected(Connection& connection)
{
    play_.showClientConnected();
    connection.sendText(InitMessage(play_.game().board().BoardSize, play_.initSideText()));
}

void MatchHandler::clientConnected() { play_.showConnectedToServer(); }

void MatchHandler::clientRead(std::string_view text, const std::shared_ptr<Connection>& connection)
{
    const std::string_view keyword = Keyword(text);
    if (keyword == InitKeyword)
        handleInit(text, connection);
    else if (keyword == MoveKeyword)
        handleMove(text, connection);
}

// An init message is ignored here, so a client cannot restart the server's board with one.
void MatchHandler::serverRead(std::string_view text, const std::shared_ptr<Connection>& connection)
{
    if (Keyword(text) == MoveKeyword)
        handleMove(text, connection);
}

void MatchHandler::handleInit(std::string_view text, const std::shared_ptr<Connection>& connection)
{
    // Converted before anything changes: a size that does not convert throws and leaves the
    // current game as it was.
    play_.startBoard(ConvertNumber(CutField(text, InitSizeField)));
    // The client takes the side opposite to the server's; any other side text leaves Black.
    const std::string_view serverSide = CutField(text, InitSideField);
    if (serverSide == BlackSideText)
        play_.setSideToMove(Side::White);
    if (serverSide == WhiteSideText)
        play_.setSideToMove(Side::Black);
    play_.answer(connection);
}

void MatchHandler::handleMove(std::string_view text, const std::shared_ptr<Connection>& connection)
{
    // The side is set before the coordinates are read, so it stays changed when one of them does
    // not convert or the cell is off the board.
    const std::string_view letter = CutField(text, MoveLetterField);
    if (letter.size() == 1 && letter.front() == Black)
        play_.setSideToMove(Side::Black);
    else if (letter.size() == 1 && letter.front() == White)
        play_.setSideToMove(Side::White);
    const int x = ConvertNumber(CutField(text, MoveXField));
    const int y = ConvertNumber(CutField(text, MoveYField));
    const BoardModel& board = play_.game().board();
    if (!board.inPlay(x, y))
        throw OffBoardMoveError(x, y, board.BoardSize);
    // The side that the letter named, or the one to move before for another letter, hands over.
    const Side mover = play_.game().sideToMove();
    // The x field converted, so the text reaches past the letter: the letter is there.
    play_.playPartnersMove(Move{letter.front(), x, y, std::nullopt, PlayerKind::Partner});
    // After a move with Black's letter, White is to move and answers. The mover was read before
    // the move was played, so the hand-over does not depend on what playing did to the side.
    play_.setSideToMove(OtherSide(mover));
    play_.answer(connection);
}

}  // namespace reversi
