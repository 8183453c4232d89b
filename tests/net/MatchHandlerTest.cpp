/*
 * Feeds message texts straight into MatchHandler, with no network, and reads the effects from the
 * game, the fake host's records and the texts sent back. serverRead and clientRead both take
 * moves, "AIGO" with a letter, a column and a row; clientRead also takes "INIT", which starts a
 * new board. For a move the handler puts the partner's stone, has the board drawn, then lets the
 * computer answer on the given connection or leaves the turn to the person. The closing test
 * passes each copy's messages to the other until one gives no answer.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "net/MatchHandler.h"
#include "net/MatchMessages.h"
#include "support/FakeMatchHost.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::FakeMatchHost;
using testing::RecordingConnection;
using testing::ResultStatus;
using testing::ThrownText;
using testing::TurnStatus;

// The 6x6 starting position as FormatBoardText writes it: rows from the top, split by slashes.
// Columns and rows count from 0, so "AIGOB   1    3" puts a black stone in the second cell of the
// fourth row.
const std::string StartSix = "....../....../..BW../..WB../....../......";

// One copy of the program: its board, its window, its handler and the connection its replies
// go out on.
struct Copy {
    // `toMove` is the game's side to move, which the handler reads and changes as messages arrive.
    explicit Copy(const BoardModel& start, Side toMove = Side::Black) : game(start, toMove) {}

    const BoardModel& model() const { return game.board(); }

    // Must stay the first member: members are built in the order they are declared, and both
    // `host` and `handler` are given `game`.
    Game game;
    FakeMatchHost host{game};
    MatchHandler handler{game, host};
    // Handed to the handler with each call, so a test can pass another connection and see which
    // one a reply takes.
    RecordingConnection socket;
};

BoardModel StartPosition(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    model.InitDirections();
    return model;
}

// The reply names a stone of `letter` that now stands on the board.
void ExpectReplyPlayed(const Copy& copy, char letter)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on. front() below needs
    // the one reply this line asks for.
    ASSERT_EQ(copy.socket.sent.size(), 1u);
    const std::string& reply = copy.socket.sent.front();
    // Four characters of keyword, the letter, four for the column, a separator and four for the
    // row: 4 + 1 + 4 + 1 + 4 = 14.
    ASSERT_EQ(reply.size(), 14u) << reply;
    EXPECT_EQ(reply.substr(0, 5), std::string(MoveKeyword) + letter);
    const int x = ConvertNumber(CutField(reply, MoveXField));
    const int y = ConvertNumber(CutField(reply, MoveYField));
    // Reads the named cell back from the sender's own board, so a reply that was sent but not
    // played fails.
    EXPECT_EQ(copy.model().board.at(x, y), letter) << reply;
}

using Read = void (MatchHandler::*)(std::string_view, Connection&);
// The two handlers share a signature, so the tests of moves can run the same texts through each.
const std::vector<Read> BothRoles{&MatchHandler::serverRead, &MatchHandler::clientRead};

TEST(MatchHandlerTest, ConnectingShowsItsCaptionAndTheServerSendsTheBoardInPlay)
{
    Copy server(StartPosition(8));
    // Differs from the board of 8 on purpose: the message below must name the board in play, not
    // the size in the box.
    server.host.sizeBox = 12;
    server.host.typedSide = "typed";
    server.handler.serverClientConnected(server.socket);
    // The typed side goes out as it stands, even when it names neither colour.
    EXPECT_EQ(server.socket.sent, std::vector<std::string>{"INIT    8 typed"});
    EXPECT_EQ(server.host.statuses, std::vector<std::string>{"client connected"});
    EXPECT_EQ(server.host.typedSide, "typed");
    EXPECT_EQ(server.host.newBoards, 0);

    // Nothing is typed here, and the text sent is the one for White, the game's side to move.
    Copy white(StartPosition(6), Side::White);
    white.handler.serverClientConnected(white.socket);
    EXPECT_EQ(white.socket.sent, std::vector<std::string>{"INIT    6 \xA5\xD5"});

    Copy client(StartPosition(6));
    client.handler.clientConnected();
    EXPECT_EQ(client.host.statuses, std::vector<std::string>{"connected to server"});
    EXPECT_TRUE(client.socket.sent.empty());
}

// `sizeSetting` is the number as the message gives it, `boardSize` what the board then has, and
// `clientLetter` the stone the client opens with.
struct InitCase {
    std::string text;
    int sizeSetting;
    int boardSize;
    char clientLetter;
};

TEST(MatchHandlerTest, InitStartsANewBoardAndTheClientTakesTheOtherSide)
{
    // The size setting keeps 99 and 0, while the board is held to 20 and 4. The client plays White
    // only when the side text starts with both bytes \xB6\xC2; one of them, another word or
    // nothing at all gives Black. The characters before and after the size field are not checked,
    // as the "INITx   6x" case shows.
    const std::vector<InitCase> cases{
        {"INIT    6 \xA5\xD5", 6, 6, Black},
        {"INIT    8 \xB6\xC2", 8, 8, White},
        {"INIT   99 \xB6\xC2", 99, 20, White},
        {"INIT    0 \xA5\xD5", 0, 4, Black},
        {"INIT    6 typed", 6, 6, Black},
        {"INIT    6 \xB6\xC2more", 6, 6, White},
        {"INIT    6 \xB6", 6, 6, Black},
        {"INIT    6", 6, 6, Black},
        {"INITx   6x\xB6\xC2", 6, 6, White},
    };
    for (const auto& [text, sizeSetting, boardSize, clientLetter] : cases) {
        SCOPED_TRACE(text);
        // The board starts full, so the client can make its opening move only if the message
        // really brought a new one.
        Copy client(ParseBoardText("BBBB/BBBB/BBBB/BBBW", 4));
        client.host.depth = 1;
        client.handler.clientRead(text, client.socket);
        EXPECT_EQ(client.host.sizeSettings, std::vector<int>{sizeSetting});
        EXPECT_EQ(client.host.newBoards, 1);
        EXPECT_EQ(client.model().BoardSize, boardSize);
        ExpectReplyPlayed(client, clientLetter);
    }
}

TEST(MatchHandlerTest, ClientOpensWithItsComputersMoveSentAfterTheBoardIsDrawn)
{
    Copy client(StartPosition(6));
    std::size_t sentAtLastEventRun = 0;
    // Each run overwrites the count, so 0 at the end means that no reply had gone out when events
    // were last handled.
    client.host.onPendingEvents = [&] { sentAtLastEventRun = client.socket.sent.size(); };
    client.handler.clientRead("INIT    6 \xA5\xD5", client.socket);
    // Black's stone at column 1, row 3 encloses the white one at column 2 against the black one at
    // column 3.
    EXPECT_EQ(client.socket.sent, std::vector<std::string>{"AIGOB   1    3"});
    EXPECT_EQ(sentAtLastEventRun, 0u);
    EXPECT_EQ(client.game.sideToMove(), Side::White);
}

TEST(MatchHandlerTest, InitWithAnUnreadableSizeChangesNothing)
{
    Copy client(StartPosition(6));
    // The four characters of the size field are converted as a whole, so a trailing letter is an
    // error. It reaches the caller, and it must be thrown before the size setting or the board is
    // touched.
    EXPECT_EQ(ThrownText<ConversionError>([&] { client.handler.clientRead("INIT   6x \xB6\xC2", client.socket); }),
              "'  6x' is not a valid integer value");
    EXPECT_TRUE(client.host.sizeSettings.empty());
    EXPECT_EQ(client.host.newBoards, 0);
    EXPECT_EQ(FormatBoardText(client.model()), StartSix);
    EXPECT_TRUE(client.socket.sent.empty());
}

// One incoming move: the board before it, the message, and the letter of the computer's answer,
// which is the side opposite to the one selected after the message.
struct MoveCase {
    std::string start;
    std::string text;
    std::string played;  // the board drawn once the partner's stone is down
    char replyLetter;
};

TEST(MatchHandlerTest, BothRolesPlayThePartnersMoveAsItComesAndAnswer)
{
    // In the "Z" case White still answers, because the game starts with Black to move and an
    // unknown letter does not change that. The white stone beside Z is not turned, as the run ends
    // in a black stone and not in another Z.
    const std::vector<MoveCase> cases{
        // An ordinary move: the stone is put and the run it closes turned.
        {StartSix, "AIGOB   1    3", "....../....../..BW../.BBB../....../......", White},
        // No legality test: an occupied cell takes the new stone, whose runs turn from there.
        {"....../....../..BBW./..WB../....../......", "AIGOW   2    2",
         "....../....../..WWW./..WB../....../......", Black},
        // A foreign letter leaves the selector ("黑") alone and goes on the board as it is.
        {StartSix, "AIGOZ   1    3", "....../....../..BW../.ZWB../....../......", White},
        // Whatever follows the move in the same read is not looked at.
        {StartSix, "AIGOB   1    3AIGOW   0    0", "....../....../..BW../.BBB../....../......", White},
    };
    for (const Read read : BothRoles) {
        for (const auto& [start, text, played, replyLetter] : cases) {
            SCOPED_TRACE(text);
            // A fresh copy for each case, since the handler changes both the board and the side to
            // move.
            Copy copy(ParseBoardText(start, 6));
            (copy.handler.*read)(text, copy.socket);
            ASSERT_FALSE(copy.host.drawnBoards.empty());
            // The first drawing is compared because later ones may already hold the computer's
            // answer.
            EXPECT_EQ(copy.host.drawnBoards.front(), played);
            ExpectReplyPlayed(copy, replyLetter);
        }
    }
}

TEST(MatchHandlerTest, MovesOffTheBoardNeverReachItAndGetNoReply)
{
    // On a 6x6 board 0 to 5 are valid, so -1 and 6 test both edges for columns and rows.
    // "AIGOB9999 9999" fills its four-character fields completely, leaving no space after the
    // letter.
    const std::vector<std::string> texts{
        "AIGOB  -1    0", "AIGOB   0   -1", "AIGOB   6    0", "AIGOB   0    6",
        "AIGOB  20    3", "AIGOB9999 9999", "AIGOB-999    0",
    };
    for (const Read read : BothRoles) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            // Starts with White to move so that the change to Black, checked at the end, can be
            // seen.
            Copy copy(StartPosition(6), Side::White);
            EXPECT_THROW((copy.handler.*read)(text, copy.socket), OffBoardMoveError);
            EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
            EXPECT_EQ(copy.host.draws, 0);
            EXPECT_TRUE(copy.socket.sent.empty());
            EXPECT_TRUE(copy.game.moves().empty());
            // The letter is taken before the cell is checked, so the side to move changes even
            // though the move is refused.
            EXPECT_EQ(copy.game.sideToMove(), Side::Black);
        }
    }
}

TEST(MatchHandlerTest, MoveOffTheBoardIsReportedWithTheMoveAndTheBoardSize)
{
    Copy copy(StartPosition(6));
    // Written as try and catch because the values carried by the error are checked, which
    // EXPECT_THROW does not allow.
    try {
        copy.handler.serverRead("AIGOB  20    3", copy.socket);
        // Reached only if serverRead returns normally; without it a missing error would let the
        // test pass.
        FAIL() << "no error";
    } catch (const OffBoardMoveError& error) {
        EXPECT_EQ(error.x(), 20);
        EXPECT_EQ(error.y(), 3);
        EXPECT_EQ(error.boardSize(), 6);
    }
}

// `sideAfter` is the side to move once the error has been thrown, and `error` is its full text,
// with the field quoted as it was cut from the message.
struct UnreadableCase {
    std::string text;
    Side sideAfter;
    std::string error;
};

TEST(MatchHandlerTest, UnreadableMovesStopAfterTheLetterAndLeaveTheBoard)
{
    // The fields are read in order, letter, column, row, and the first bad one stops the rest. A
    // field that lies beyond the end of the text reads as empty, which is why "AIGOB" and "AIGOB
    // 3" both report ''. "AIGO" has no letter, so White stays to move.
    const std::vector<UnreadableCase> cases{
        {"AIGOB  ab    3", Side::Black, "'  ab' is not a valid integer value"},
        {"AIGOW   3   1x", Side::White, "'  1x' is not a valid integer value"},
        {"AIGOB   3", Side::Black, "'' is not a valid integer value"},
        {"AIGOB", Side::Black, "'' is not a valid integer value"},
        {"AIGO", Side::White, "'' is not a valid integer value"},
    };
    for (const auto& [text, sideAfter, expectedError] : cases) {
        SCOPED_TRACE(text);
        Copy copy(StartPosition(6), Side::White);
        copy.host.typedSide = "typed";
        EXPECT_EQ(ThrownText<ConversionError>([&] { copy.handler.clientRead(text, copy.socket); }),
                  expectedError);
        EXPECT_EQ(copy.game.sideToMove(), sideAfter);
        // Taking a letter also clears the typed side. Texts longer than the four characters of the
        // keyword have one, so only "AIGO" keeps "typed".
        EXPECT_EQ(copy.host.typedSide.empty(), text.size() > 4);
        EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
        EXPECT_TRUE(copy.socket.sent.empty());
        // The failed message leaves nothing behind: the next one is handled.
        copy.handler.clientRead("AIGOB   1    3", copy.socket);
        ExpectReplyPlayed(copy, White);
    }
}

TEST(MatchHandlerTest, MoveThatFillsTheBoardIsSentAndThePartnerOnlyShowsTheResult)
{
    // White's stone makes the last row W.WB and turns nothing. Black's answer at column 1 fills
    // the board and turns the stone beside it, giving WBBB: 15 black stones to 1.
    Copy mover(ParseBoardText("BBBB/BBBB/BBBB/W..B", 4));
    mover.handler.serverRead("AIGOW   2    3", mover.socket);
    EXPECT_EQ(mover.socket.sent, std::vector<std::string>{"AIGOB   1    3"});
    EXPECT_EQ(mover.host.statuses.back(), ResultStatus(Black));

    // The partner starts from the board as it was after its own stone, the one the mover was
    // answering.
    Copy partner(ParseBoardText("BBBB/BBBB/BBBB/W.WB", 4));
    partner.handler.clientRead(mover.socket.sent.front(), partner.socket);
    // The partner works out the turned stones itself from the move, so equal boards show that both
    // copies apply it alike.
    EXPECT_EQ(partner.model().board, mover.model().board);
    EXPECT_EQ(partner.host.statuses.back(), ResultStatus(Black));
    // A full board leaves nothing to answer, so the exchange ends with this message.
    EXPECT_TRUE(partner.socket.sent.empty());
}

TEST(MatchHandlerTest, NoReplyWhenTheComputerHasNoMove)
{
    Copy copy(ParseBoardText("BBBB/BBBB/BBW./....", 4));
    // Black's stone closes the third row and turns the last white stone. White has no move, so it
    // passes and Black is to move again; nothing is sent for the pass.
    copy.handler.serverRead("AIGOB   3    2", copy.socket);
    EXPECT_EQ(FormatBoardText(copy.model()), "BBBB/BBBB/BBBB/....");
    EXPECT_TRUE(copy.socket.sent.empty());
    EXPECT_EQ(copy.game.sideToMove(), Side::Black);
    EXPECT_EQ(copy.host.statuses.back(), TurnStatus(Side::Black));
    // The partner's move and the computer's pass are both in the game.
    EXPECT_EQ(copy.game.moves(), (std::vector<Move>{{Black, 3, 2, std::nullopt, Player::Partner},
                                                     Move::Pass(White, Player::Computer)}));
}

TEST(MatchHandlerTest, AComputerWhoseMovesAllLeaveNoReplyStillMoves)
{
    // White's move leaves Black one move, which takes every white stone.
    Copy copy(ParseBoardText("B.W./..../..../....", 4));
    copy.host.depth = 2;
    // White's stone makes the row BWW. and turns nothing. Black's only move is the last cell,
    // which turns both white stones and leaves White without an answer, so looking 2 deep finds no
    // reply to judge by.
    copy.handler.serverRead("AIGOW   1    0", copy.socket);
    EXPECT_EQ(copy.socket.sent, std::vector<std::string>{"AIGOB   3    0"});
    EXPECT_EQ(FormatBoardText(copy.model()), "BBBB/..../..../....");
    // The status may be followed by others, so it is searched for in the whole list.
    EXPECT_NE(std::ranges::find(copy.host.statuses, "shallow choice"), copy.host.statuses.end());
}

TEST(MatchHandlerTest, WhenThePersonPlaysTheReplyWaitsForThem)
{
    Copy copy(StartPosition(6));
    // With this set the host is told that it is the person's turn, and the handler picks no move
    // itself.
    copy.host.person = true;
    copy.handler.serverRead("AIGOB   1    3", copy.socket);
    EXPECT_EQ(copy.host.personsTurns, 1);
    EXPECT_TRUE(copy.socket.sent.empty());
    // The partner's stone is already played and recorded; only the answer is open.
    EXPECT_EQ(copy.game.sideToMove(), Side::White);
    EXPECT_EQ(copy.game.moves().size(), 1u);

    Copy client(StartPosition(4));
    client.host.person = true;
    // The size in the message replaces the client's 4x4 board before the person is asked to move.
    client.handler.clientRead("INIT    8 \xA5\xD5", client.socket);
    EXPECT_EQ(client.host.personsTurns, 1) << "the person makes the first move";
    EXPECT_EQ(client.model().BoardSize, 8);
    EXPECT_TRUE(client.socket.sent.empty());

    // A decided board asks nothing of the person: it shows the result.
    Copy decided(ParseBoardText("BBBB/BBBB/BBBB/BBB.", 4));
    decided.host.person = true;
    // Black's stone fills the last empty cell, so the game is decided before anyone could be
    // asked.
    decided.handler.serverRead("AIGOB   3    3", decided.socket);
    EXPECT_EQ(decided.host.personsTurns, 0);
    EXPECT_EQ(decided.host.statuses.back(), ResultStatus(Black));
}

// The role belongs to the case because the same text can be a message for one and not the other:
// "INIT" means something only to the client.
struct IgnoredCase {
    Read read;
    std::string text;
};

TEST(MatchHandlerTest, TextsThatNameNoMessageForTheRoleAreIgnored)
{
    // Keywords match by case, so "aigoB", "init" and "Aigo" name nothing. Texts shorter than a
    // keyword, even the empty one, are passed over without an error, while a bare "AIGO" is taken
    // as a move and throws.
    const std::vector<IgnoredCase> cases{
        {&MatchHandler::clientRead, "aigoB   1    3"}, {&MatchHandler::clientRead, "init    6 \xB6\xC2"},
        {&MatchHandler::clientRead, "AIG"},            {&MatchHandler::clientRead, ""},
        {&MatchHandler::clientRead, "\xB6\xC2\xA5\xD5 1 3"},
        {&MatchHandler::serverRead, "INIT    6 \xB6\xC2"}, {&MatchHandler::serverRead, "Aigo"},
    };
    for (const auto& [read, text] : cases) {
        SCOPED_TRACE(text);
        Copy copy(StartPosition(6));
        copy.host.typedSide = "typed";
        (copy.handler.*read)(text, copy.socket);
        EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
        EXPECT_EQ(copy.host.typedSide, "typed");
        // An ignored text must not even signal a change of the game, let alone draw or answer.
        EXPECT_EQ(copy.host.gameChanges, 0);
        EXPECT_TRUE(copy.host.statuses.empty());
        EXPECT_TRUE(copy.host.sizeSettings.empty());
        EXPECT_EQ(copy.host.draws, 0);
        EXPECT_TRUE(copy.socket.sent.empty());
    }
}

TEST(MatchHandlerTest, MessageArrivingWhileOneIsHandledIsIgnored)
{
    Copy copy(StartPosition(6));
    RecordingConnection other;
    // Calls the handler again from within the first call, as happens when events are run while a
    // message is handled. The inner move would put a white stone at column 0, row 0.
    copy.host.onPendingEvents = [&] { copy.handler.serverRead("AIGOW   0    0", other); };
    copy.handler.serverRead("AIGOB   1    3", copy.socket);
    EXPECT_EQ(copy.model().board.at(0, 0), Empty);
    // The inner message brings neither a stone nor a reply, while the outer one is still answered
    // on its own connection.
    EXPECT_TRUE(other.sent.empty());
    ExpectReplyPlayed(copy, White);
}

// Hands the last message of `from` to `to`, which first shows the board `from` has; true when
// `to` answered.
bool Pass(Copy& from, Copy& to, Read read)
{
    // Both counts are taken before the call, so the drawing and the reply that this message causes
    // can be told from earlier ones.
    const std::size_t drawn = to.host.drawnBoards.size();
    const std::size_t sent = to.socket.sent.size();
    (to.handler.*read)(from.socket.sent.back(), to.socket);
    // The first new drawing comes before the receiver's answer, so it must equal the board on
    // which `from` made its move. at() throws if nothing was drawn.
    EXPECT_EQ(to.host.drawnBoards.at(drawn), FormatBoardText(from.model()));
    return to.socket.sent.size() > sent;
}

TEST(MatchHandlerTest, TwoCopiesPlayAMatchToItsEndOnTheSameBoard)
{
    // The server's side is White, so its INIT makes the client Black, and the client opens. The
    // client's own 4x4 board is replaced by that message.
    Copy server(StartPosition(6), Side::White);
    Copy client(StartPosition(4));
    server.host.depth = 1;
    client.host.depth = 2;
    server.handler.serverClientConnected(server.socket);
    int moves = 0;
    // Even passes go from server to client, odd ones back; the first carries the INIT. Each pass
    // that is answered adds exactly one move, so `moves` counts the stones sent, and the pass that
    // gets no answer ends the loop uncounted.
    while (Pass(moves % 2 == 0 ? server : client, moves % 2 == 0 ? client : server,
                moves % 2 == 0 ? &MatchHandler::clientRead : &MatchHandler::serverRead))
        ++moves;
    EXPECT_EQ(client.model().board, server.model().board);
    EXPECT_EQ(client.host.statuses.back(), server.host.statuses.back());
    // The loop also ends when a computer merely has no move, so this makes sure that the match ran
    // to a result.
    EXPECT_NE(BoardResult(server.model()), Undecided) << moves << " moves";
    // Both games hold every move of the match, in the same order.
    EXPECT_EQ(client.game.moves().size(), static_cast<std::size_t>(moves));
    EXPECT_EQ(server.game.moves().size(), static_cast<std::size_t>(moves));
    // Only the cells are compared: the same move is the computer's in one copy and the partner's
    // in the other, so whole records would differ.
    for (std::size_t i = 0; i < client.game.moves().size(); ++i) {
        EXPECT_EQ(client.game.moves()[i].x, server.game.moves()[i].x) << i;
        EXPECT_EQ(client.game.moves()[i].y, server.game.moves()[i].y) << i;
    }
}

}  // namespace
}  // namespace reversi
