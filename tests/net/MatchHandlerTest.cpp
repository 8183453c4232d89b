#include "board/BoardText.h"
#include "board/Rules.h"
#include "board/Texts.h"
#include "net/MatchHandler.h"
#include "net/MatchMessages.h"
#include "support/FakeMatchHost.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::FakeMatchHost;
using testing::RecordingConnection;
using testing::ThrownText;

const std::string BlackText(texts::BlackSide);
const std::string WhiteText(texts::WhiteSide);
const std::string StartSix = "....../....../..BW../..WB../....../......";

// One copy of the program: its board, its window, its handler and the connection its replies
// go out on.
struct Copy {
    explicit Copy(BoardModel start) : model(std::move(start)) {}

    BoardModel model;
    FakeMatchHost host{model};
    MatchHandler handler{model, host};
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
    ASSERT_EQ(copy.socket.sent.size(), 1u);
    const std::string& reply = copy.socket.sent.front();
    ASSERT_EQ(reply.size(), 14u) << reply;
    EXPECT_EQ(reply.substr(0, 5), std::string(MoveKeyword) + letter);
    const int x = ConvertNumber(CutField(reply, MoveXField));
    const int y = ConvertNumber(CutField(reply, MoveYField));
    EXPECT_EQ(copy.model.board.at(x, y), letter) << reply;
}

using Read = void (MatchHandler::*)(std::string_view, Connection&);
const std::vector<Read> BothRoles{&MatchHandler::serverRead, &MatchHandler::clientRead};

TEST(MatchHandlerTest, ConnectingShowsItsCaptionAndTheServerSendsTheBoardInPlay)
{
    Copy server(StartPosition(8));
    server.host.sizeBox = 12;
    server.host.side = "typed";
    server.handler.serverClientConnected(server.socket);
    EXPECT_EQ(server.socket.sent, std::vector<std::string>{"INIT    8 typed"});
    EXPECT_EQ(server.host.statuses, std::vector<std::string>{std::string(texts::ClientConnected)});
    EXPECT_EQ(server.host.side, "typed");
    EXPECT_EQ(server.host.newBoards, 0);

    Copy client(StartPosition(6));
    client.handler.clientConnected();
    EXPECT_EQ(client.host.statuses, std::vector<std::string>{std::string(texts::ConnectedToServer)});
    EXPECT_TRUE(client.socket.sent.empty());
}

struct InitCase {
    std::string text;
    int sizeSetting;
    int boardSize;
    char clientLetter;
};

TEST(MatchHandlerTest, InitStartsANewBoardAndTheClientTakesTheOtherSide)
{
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
        Copy client(ParseBoardText("BBBB/BBBB/BBBB/BBBW", 4));
        client.host.depth = 1;
        client.handler.clientRead(text, client.socket);
        EXPECT_EQ(client.host.sizeSettings, std::vector<int>{sizeSetting});
        EXPECT_EQ(client.host.newBoards, 1);
        EXPECT_EQ(client.model.BoardSize, boardSize);
        ExpectReplyPlayed(client, clientLetter);
    }
}

TEST(MatchHandlerTest, ClientOpensWithItsComputersMoveSentAfterTheBoardIsDrawn)
{
    Copy client(StartPosition(6));
    std::size_t sentAtLastEventRun = 0;
    client.host.onPendingEvents = [&] { sentAtLastEventRun = client.socket.sent.size(); };
    client.handler.clientRead("INIT    6 \xA5\xD5", client.socket);
    EXPECT_EQ(client.socket.sent, std::vector<std::string>{"AIGOB   1    3"});
    EXPECT_EQ(sentAtLastEventRun, 0u);
    EXPECT_EQ(client.host.side, WhiteText);
}

TEST(MatchHandlerTest, InitWithAnUnreadableSizeChangesNothing)
{
    Copy client(StartPosition(6));
    EXPECT_EQ(ThrownText<ConversionError>([&] { client.handler.clientRead("INIT   6x \xB6\xC2", client.socket); }),
              "'  6x' is not a valid integer value");
    EXPECT_TRUE(client.host.sizeSettings.empty());
    EXPECT_EQ(client.host.newBoards, 0);
    EXPECT_EQ(FormatBoardText(client.model), StartSix);
    EXPECT_TRUE(client.socket.sent.empty());
}

struct MoveCase {
    std::string start;
    std::string text;
    std::string played;  // the board drawn once the partner's stone is down
    char replyLetter;
};

TEST(MatchHandlerTest, BothRolesPlayThePartnersMoveAsItComesAndAnswer)
{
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
            Copy copy(ParseBoardText(start, 6));
            (copy.handler.*read)(text, copy.socket);
            ASSERT_FALSE(copy.host.drawnBoards.empty());
            EXPECT_EQ(copy.host.drawnBoards.front(), played);
            ExpectReplyPlayed(copy, replyLetter);
        }
    }
}

TEST(MatchHandlerTest, MovesOffTheBoardNeverReachItAndGetNoReply)
{
    const std::vector<std::string> texts{
        "AIGOB  -1    0", "AIGOB   0   -1", "AIGOB   6    0", "AIGOB   0    6",
        "AIGOB  20    3", "AIGOB9999 9999", "AIGOB-999    0",
    };
    for (const Read read : BothRoles) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            Copy copy(StartPosition(6));
            copy.host.side = WhiteText;
            EXPECT_THROW((copy.handler.*read)(text, copy.socket), OffBoardMoveError);
            EXPECT_EQ(FormatBoardText(copy.model), StartSix);
            EXPECT_EQ(copy.host.draws, 0);
            EXPECT_TRUE(copy.socket.sent.empty());
            EXPECT_EQ(copy.host.side, BlackText);
        }
    }
}

TEST(MatchHandlerTest, MoveOffTheBoardIsReportedWithTheMoveAndTheBoardSize)
{
    Copy copy(StartPosition(6));
    // 對方傳來的棋步 (20, 3) 不在 6 x 6 的棋盤上，已略過。請兩邊重新開始對戰。
    EXPECT_EQ(ThrownText<OffBoardMoveError>([&] { copy.handler.serverRead("AIGOB  20    3", copy.socket); }),
              "\xB9\xEF\xA4\xE8\xB6\xC7\xA8\xD3\xAA\xBA\xB4\xD1\xA8\x42 (20, 3) \xA4\xA3\xA6\x62 "
              "6 x 6 \xAA\xBA\xB4\xD1\xBD\x4C\xA4\x57\xA1\x41\xA4\x77\xB2\xA4\xB9\x4C\xA1\x43"
              "\xBD\xD0\xA8\xE2\xC3\xE4\xAD\xAB\xB7\x73\xB6\x7D\xA9\x6C\xB9\xEF\xBE\xD4\xA1\x43");
}

struct UnreadableCase {
    std::string text;
    std::string sideAfter;
    std::string error;
};

TEST(MatchHandlerTest, UnreadableMovesStopAfterTheLetterAndLeaveTheBoard)
{
    const std::vector<UnreadableCase> cases{
        {"AIGOB  ab    3", BlackText, "'  ab' is not a valid integer value"},
        {"AIGOW   3   1x", WhiteText, "'  1x' is not a valid integer value"},
        {"AIGOB   3", BlackText, "'' is not a valid integer value"},
        {"AIGOB", BlackText, "'' is not a valid integer value"},
        {"AIGO", "typed", "'' is not a valid integer value"},
    };
    for (const auto& [text, sideAfter, expectedError] : cases) {
        SCOPED_TRACE(text);
        Copy copy(StartPosition(6));
        copy.host.side = "typed";
        EXPECT_EQ(ThrownText<ConversionError>([&] { copy.handler.clientRead(text, copy.socket); }),
                  expectedError);
        EXPECT_EQ(copy.host.side, sideAfter);
        EXPECT_EQ(FormatBoardText(copy.model), StartSix);
        EXPECT_TRUE(copy.socket.sent.empty());
        // The failed message leaves nothing behind: the next one is handled.
        copy.handler.clientRead("AIGOB   1    3", copy.socket);
        ExpectReplyPlayed(copy, White);
    }
}

TEST(MatchHandlerTest, MoveThatFillsTheBoardIsSentAndThePartnerOnlyShowsTheResult)
{
    Copy mover(ParseBoardText("BBBB/BBBB/BBBB/W..B", 4));
    mover.handler.serverRead("AIGOW   2    3", mover.socket);
    EXPECT_EQ(mover.socket.sent, std::vector<std::string>{"AIGOB   1    3"});
    EXPECT_EQ(mover.host.statuses.back(), texts::BlackWins);

    Copy partner(ParseBoardText("BBBB/BBBB/BBBB/W.WB", 4));
    partner.handler.clientRead(mover.socket.sent.front(), partner.socket);
    EXPECT_EQ(partner.model.board, mover.model.board);
    EXPECT_EQ(partner.host.statuses.back(), texts::BlackWins);
    EXPECT_TRUE(partner.socket.sent.empty());
}

TEST(MatchHandlerTest, NoReplyWhenTheComputerHasNoMove)
{
    Copy copy(ParseBoardText("BBBB/BBBB/BBW./....", 4));
    copy.handler.serverRead("AIGOB   3    2", copy.socket);
    EXPECT_EQ(FormatBoardText(copy.model), "BBBB/BBBB/BBBB/....");
    EXPECT_TRUE(copy.socket.sent.empty());
    EXPECT_EQ(copy.host.side, BlackText);
    EXPECT_EQ(copy.host.statuses.back(), BlackText + std::string(texts::ToMove));
}

struct IgnoredCase {
    Read read;
    std::string text;
};

TEST(MatchHandlerTest, TextsThatNameNoMessageForTheRoleAreIgnored)
{
    const std::vector<IgnoredCase> cases{
        {&MatchHandler::clientRead, "aigoB   1    3"}, {&MatchHandler::clientRead, "init    6 \xB6\xC2"},
        {&MatchHandler::clientRead, "AIG"},            {&MatchHandler::clientRead, ""},
        {&MatchHandler::clientRead, "\xB6\xC2\xA5\xD5 1 3"},
        {&MatchHandler::serverRead, "INIT    6 \xB6\xC2"}, {&MatchHandler::serverRead, "Aigo"},
    };
    for (const auto& [read, text] : cases) {
        SCOPED_TRACE(text);
        Copy copy(StartPosition(6));
        copy.host.side = "typed";
        (copy.handler.*read)(text, copy.socket);
        EXPECT_EQ(FormatBoardText(copy.model), StartSix);
        EXPECT_EQ(copy.host.side, "typed");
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
    copy.host.onPendingEvents = [&] { copy.handler.serverRead("AIGOW   0    0", other); };
    copy.handler.serverRead("AIGOB   1    3", copy.socket);
    EXPECT_EQ(copy.model.board.at(0, 0), Empty);
    EXPECT_TRUE(other.sent.empty());
    ExpectReplyPlayed(copy, White);
}

// Hands the last message of `from` to `to`, which first shows the board `from` has; true when
// `to` answered.
bool Pass(Copy& from, Copy& to, Read read)
{
    const std::size_t drawn = to.host.drawnBoards.size();
    const std::size_t sent = to.socket.sent.size();
    (to.handler.*read)(from.socket.sent.back(), to.socket);
    EXPECT_EQ(to.host.drawnBoards.at(drawn), FormatBoardText(from.model));
    return to.socket.sent.size() > sent;
}

TEST(MatchHandlerTest, TwoCopiesPlayAMatchToItsEndOnTheSameBoard)
{
    Copy server(StartPosition(6));
    Copy client(StartPosition(4));
    server.host.depth = 1;
    client.host.depth = 2;
    server.host.side = WhiteText;
    server.handler.serverClientConnected(server.socket);
    int moves = 0;
    while (Pass(moves % 2 == 0 ? server : client, moves % 2 == 0 ? client : server,
                moves % 2 == 0 ? &MatchHandler::clientRead : &MatchHandler::serverRead))
        ++moves;
    EXPECT_EQ(client.model.board, server.model.board);
    EXPECT_EQ(client.host.statuses.back(), server.host.statuses.back());
    EXPECT_NE(BoardResult(server.model), Undecided) << moves << " moves";
}

}  // namespace
}  // namespace reversi
