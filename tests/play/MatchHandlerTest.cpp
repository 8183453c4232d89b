/*
 * Feeds message texts straight into a network match and checks the board, the side to move, the
 * recorded reports and the texts sent back, with a recording connection in place of a socket. A
 * text goes in through receive, is read for the role it came to, changes the game, and may set the
 * computer thinking; its move is then sent on the connection that brought the text. Each test
 * therefore waits until the play is idle before it looks at the answer. The last test joins two
 * such programs and lets them play each other until one has nothing to send.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "net/MatchMessages.h"
#include "play/GamePlay.h"
#include "play/NetworkMatch.h"
#include "PlayRecorder.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The partner's messages as the sockets hand them to the game play, and what it answers.
namespace reversi {
namespace {

using Role = NetworkMatch::Role;
using testing::RecordingConnection;
using testing::ResultStatus;
using testing::StartPosition;
using testing::TurnStatus;
using testing::WaitUntilIdle;

// The starting position of a 6 by 6 board, which tests compare with to show that a message left
// the board alone.
const std::string StartSix = "....../....../..BW../..WB../....../......";

// The length is passed along, so the text is not cut at a zero byte, and bytes above 0x7F such as
// \xB6 go through unchanged.
QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// One copy of the program without its window: its game play and the connection its answers go
// out on.
struct Copy {
    // Clears the records after the game is set, so that counts such as newGames start at 0 and
    // later checks see just what a message caused.
    explicit Copy(const BoardModel& start, Side toMove = Side::Black, int depth = 4)
    {
        play.setFlashPause(0);
        play.setDepth(depth);
        play.setGame(Game(start, toMove));
        recorder.statuses.clear();
        recorder.changedBoards.clear();
        recorder.gameChanges = 0;
        recorder.newGames = 0;
    }

    const BoardModel& model() const { return play.game().board(); }
    const Game& game() const { return play.game(); }
    // `text` arrives at the role, as its socket hands it on, and is handled.
    void read(Role role, std::string_view text)
    {
        // The socket handed over here is the one the answer goes out on, so its sent list holds
        // this copy's replies.
        play.match().receive(role, Bytes(text), socket);
        EXPECT_TRUE(WaitUntilIdle(play));
    }

    GamePlay play;
    testing::PlayRecorder recorder{play};
    // Shared, because receive and accept take the connection as a shared pointer.
    std::shared_ptr<RecordingConnection> socket = std::make_shared<RecordingConnection>();
};

// The answer names a stone of `letter` that now stands on the board.
void ExpectAnswerPlayed(const Copy& copy, char letter)
{
    // Asserted first, since front() on an empty list is undefined. The fatal checks leave this
    // helper but not the calling test.
    ASSERT_EQ(copy.socket->sent.size(), 1u);
    const std::string& answer = copy.socket->sent.front();
    // A whole move has 14 characters: the keyword's four, the letter, four for x, one between and
    // four for y. In "AIGOB   1    3" the x field is "   1" and the y field is "   3".
    ASSERT_EQ(answer.size(), 14u) << answer;
    EXPECT_EQ(answer.substr(0, 5), std::string(MoveKeyword) + letter);
    const int x = ConvertNumber(CutField(answer, MoveXField));
    const int y = ConvertNumber(CutField(answer, MoveYField));
    EXPECT_EQ(copy.model().board.at(x, y), letter) << answer;
}

const std::vector<Role> BothRoles{Role::Server, Role::Client};

// Looks through the boards recorded at each change, because the computer's answer has usually
// altered the final board by the time a test can look.
bool Shown(const Copy& copy, const std::string& board)
{
    return std::ranges::find(copy.recorder.changedBoards, board) != copy.recorder.changedBoards.end();
}

// The typed side text goes out as it stands after the size. Without one, the text is made from the
// side to move, as the second server with White to move shows. Connecting does not start a new
// game on the server.
TEST(MatchHandlerTest, ConnectingShowsItsCaptionAndTheServerSendsTheBoardInPlay)
{
    Copy server(StartPosition(8));
    server.play.setSideToMove(Side::Black, "typed");
    server.play.match().accept(server.socket, QStringLiteral("partner"));
    EXPECT_EQ(server.socket->sent, std::vector<std::string>{"INIT    8 typed"});
    EXPECT_EQ(server.recorder.statuses, std::vector<std::string>{"client connected"});
    EXPECT_EQ(server.play.initSideText(), "typed");
    EXPECT_EQ(server.recorder.newGames, 0);
    EXPECT_EQ(server.play.match().partnerAddress(), QStringLiteral("partner"));

    Copy white(StartPosition(6), Side::White);
    white.play.match().accept(white.socket, QStringLiteral("partner"));
    EXPECT_EQ(white.socket->sent, std::vector<std::string>{"INIT    6 \xA5\xD5"});
}

// The letter is the one the client plays with, not the side the text names. The server with White
// to move sends \xA5\xD5, and a client reading that takes Black.
struct InitCase {
    std::string text;
    int boardSize;
    char clientLetter;
};

// Sizes are held between 4 and 20, so 99 gives 20 and 0 gives 4. The characters before and after
// the size field are not looked at: "INITx   6x\xB6\xC2" still reads as size 6. Of the side text
// the first two bytes count, and any of these that is not exactly \xB6\xC2 leaves the client with
// Black.
TEST(MatchHandlerTest, InitStartsANewBoardAndTheClientTakesTheOtherSide)
{
    const std::vector<InitCase> cases{
        {"INIT    6 \xA5\xD5", 6, Black},     {"INIT    8 \xB6\xC2", 8, White},
        {"INIT   99 \xB6\xC2", 20, White},    {"INIT    0 \xA5\xD5", 4, Black},
        {"INIT    6 typed", 6, Black},        {"INIT    6 \xB6\xC2more", 6, White},
        {"INIT    6 \xB6", 6, Black},         {"INIT    6", 6, Black},
        {"INITx   6x\xB6\xC2", 6, White},
    };
    for (const auto& [text, boardSize, clientLetter] : cases) {
        SCOPED_TRACE(text);
        // Starts from a full board, so an answer can come only if the init really replaced it.
        // Depth 1 keeps the opening move on the 20 by 20 board quick.
        Copy client(ParseBoardText("BBBB/BBBB/BBBB/BBBW", 4), Side::Black, 1);
        client.read(Role::Client, text);
        EXPECT_EQ(client.recorder.newGames, 1);
        EXPECT_EQ(client.model().BoardSize, boardSize);
        ExpectAnswerPlayed(client, clientLetter);
    }
}

TEST(MatchHandlerTest, ClientOpensWithItsComputersMoveSentAfterTheBoardIsShown)
{
    Copy client(StartPosition(6));
    std::vector<std::size_t> sentAtChanges;
    // Notes how many texts had been sent at each change of the game. Connected after the copy is
    // built, so the change made while setting up is not among them.
    QObject::connect(&client.play, &GamePlay::gameChanged, [&] { sentAtChanges.push_back(client.socket->sent.size()); });
    client.read(Role::Client, "INIT    6 \xA5\xD5");
    EXPECT_EQ(client.socket->sent, std::vector<std::string>{"AIGOB   1    3"});
    ASSERT_FALSE(sentAtChanges.empty());
    EXPECT_EQ(sentAtChanges.front(), 0u) << "the new board was shown before anything was sent";
    EXPECT_EQ(client.game().sideToMove(), Side::White);
}

TEST(MatchHandlerTest, InitWithAnUnreadableSizeChangesNothing)
{
    Copy client(StartPosition(6));
    client.read(Role::Client, "INIT   6x \xB6\xC2");
    // The field is the four characters "  6x", without the one that follows the keyword. The size
    // is read before anything is replaced, so the old board stays.
    EXPECT_EQ(client.recorder.errors, std::vector<std::string>{"'  6x' is not a valid integer value"});
    EXPECT_EQ(client.recorder.newGames, 0);
    EXPECT_EQ(FormatBoardText(client.model()), StartSix);
    EXPECT_TRUE(client.socket->sent.empty());
}

// Holds the position before the message and the one expected before the answer. The answer itself
// is known just by its letter, as the cell is the search's choice.
struct MoveCase {
    std::string start;
    std::string text;
    std::string played;  // the board shown once the partner's stone is down
    char answerLetter;
};

TEST(MatchHandlerTest, BothRolesPlayThePartnersMoveAsItComesAndAnswer)
{
    const std::vector<MoveCase> cases{
        // An ordinary move: the stone is put and the run it closes turned.
        {StartSix, "AIGOB   1    3", "....../....../..BW../.BBB../....../......", White},
        // No legality test: an occupied cell takes the new stone, whose runs turn from there.
        {"....../....../..BBW./..WB../....../......", "AIGOW   2    2",
         "....../....../..WWW./..WB../....../......", Black},
        // A foreign letter leaves the side to move (Black) alone and goes on the board as it is.
        {StartSix, "AIGOZ   1    3", "....../....../..BW../.ZWB../....../......", White},
        // Whatever follows the move in the same read is not looked at.
        {StartSix, "AIGOB   1    3AIGOW   0    0", "....../....../..BW../.BBB../....../......", White},
    };
    for (const Role role : BothRoles) {
        for (const auto& [start, text, played, answerLetter] : cases) {
            SCOPED_TRACE(text);
            Copy copy(ParseBoardText(start, 6));
            copy.read(role, text);
            EXPECT_TRUE(Shown(copy, played));
            // The partner's stone is the first move in the game, ahead of the answer, and is
            // marked as the partner's and not as a person's at this program.
            EXPECT_EQ(copy.game().moves().front().player, PlayerKind::Partner);
            ExpectAnswerPlayed(copy, answerLetter);
        }
    }
}

// Cells run from 0 to 5 here, so 6 is the first one outside and -1 the last one before. Fields
// filled to all four characters, such as 9999 and -999, are read as numbers and refused in the
// same way.
TEST(MatchHandlerTest, MovesOffTheBoardNeverReachItAndGetNoAnswer)
{
    const std::vector<std::string> texts{
        "AIGOB  -1    0", "AIGOB   0   -1", "AIGOB   6    0", "AIGOB   0    6",
        "AIGOB  20    3", "AIGOB9999 9999", "AIGOB-999    0",
    };
    for (const Role role : BothRoles) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            // White is to move at first, so the check for Black below proves that the letter was
            // taken in before the cell was refused.
            Copy copy(StartPosition(6), Side::White);
            copy.read(role, text);
            ASSERT_EQ(copy.recorder.errors.size(), 1u);
            EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
            EXPECT_TRUE(copy.socket->sent.empty());
            EXPECT_TRUE(copy.game().moves().empty());
            EXPECT_EQ(copy.game().sideToMove(), Side::Black) << "set by the letter before the cell was read";
            EXPECT_FALSE(copy.play.moveRunning());
        }
    }
    Copy copy(StartPosition(6));
    copy.read(Role::Server, "AIGOB  20    3");
    EXPECT_EQ(copy.recorder.errors, std::vector<std::string>{"off the board: 20 3 of 6"});
}

struct UnreadableCase {
    std::string text;
    Side sideAfter;
    std::string error;
};

// The letter is handled before the numbers. "AIGOB" lacks both fields, so x is read as an empty
// text and refused, but Black is already to move; "AIGO" has no letter and leaves White.
TEST(MatchHandlerTest, UnreadableMovesStopAfterTheLetterAndLeaveTheBoard)
{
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
        copy.play.setSideToMove(Side::White, "typed");
        copy.read(Role::Client, text);
        EXPECT_EQ(copy.recorder.errors, std::vector<std::string>{expectedError});
        EXPECT_EQ(copy.game().sideToMove(), sideAfter);
        // A letter that names a side sets it, and the typed side text goes with that change.
        EXPECT_EQ(copy.play.initSideText() == "typed", text.size() <= 4);
        EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
        EXPECT_TRUE(copy.socket->sent.empty());
        // The failed message leaves nothing behind: the next one is handled.
        copy.read(Role::Client, "AIGOB   1    3");
        ExpectAnswerPlayed(copy, White);
    }
}

// White's stone at (2, 3) turns nothing and is still accepted. Black then plays the last cell (1,
// 3), turning (2, 3), while (0, 3) stays white because the edge lies behind it. The partner starts
// from the position before that last move and must end on the same board.
TEST(MatchHandlerTest, MoveThatFillsTheBoardIsSentAndThePartnerOnlyShowsTheResult)
{
    Copy mover(ParseBoardText("BBBB/BBBB/BBBB/W..B", 4));
    mover.read(Role::Server, "AIGOW   2    3");
    EXPECT_EQ(mover.socket->sent, std::vector<std::string>{"AIGOB   1    3"});
    EXPECT_EQ(mover.recorder.statuses.back(), ResultStatus(Black));

    Copy partner(ParseBoardText("BBBB/BBBB/BBBB/W.WB", 4));
    partner.read(Role::Client, mover.socket->sent.front());
    EXPECT_EQ(partner.model().board, mover.model().board);
    EXPECT_EQ(partner.recorder.statuses.back(), ResultStatus(Black));
    EXPECT_TRUE(partner.socket->sent.empty());
}

TEST(MatchHandlerTest, NoAnswerWhenTheComputerHasNoMove)
{
    // Black at (3, 2) turns the last white stone, so White has nothing to play. The pass is kept
    // in the game, but no text is sent for it.
    Copy copy(ParseBoardText("BBBB/BBBB/BBW./....", 4));
    copy.read(Role::Server, "AIGOB   3    2");
    EXPECT_EQ(FormatBoardText(copy.model()), "BBBB/BBBB/BBBB/....");
    EXPECT_TRUE(copy.socket->sent.empty());
    EXPECT_EQ(copy.game().sideToMove(), Side::Black);
    EXPECT_EQ(copy.recorder.statuses.back(), TurnStatus(Side::Black));
    // The partner's move and the computer's pass are both in the game.
    EXPECT_EQ(copy.game().moves(), (std::vector<Move>{{Black, 3, 2, std::nullopt, PlayerKind::Partner},
                                                       Move::Pass(White, PlayerKind::Computer)}));
}

TEST(MatchHandlerTest, AComputerWhoseMovesAllLeaveNoReplyStillMoves)
{
    // White's move leaves Black one move, which takes every white stone.
    Copy copy(ParseBoardText("B.W./..../..../....", 4), Side::Black, 2);
    // White's stone gives "BWW." in the first row, and Black at (3, 0) turns both white stones.
    copy.read(Role::Server, "AIGOW   1    0");
    EXPECT_EQ(copy.socket->sent, std::vector<std::string>{"AIGOB   3    0"});
    EXPECT_EQ(FormatBoardText(copy.model()), "BBBB/..../..../....");
    EXPECT_NE(std::ranges::find(copy.recorder.statuses, "shallow choice"), copy.recorder.statuses.end());
}

TEST(MatchHandlerTest, WhenThePersonPlaysTheAnswerWaitsForThem)
{
    Copy copy(StartPosition(6));
    copy.play.setPersonPlaysMatch(true);
    copy.read(Role::Server, "AIGOB   1    3");
    EXPECT_EQ(copy.recorder.statuses.back(), "your move");
    EXPECT_TRUE(copy.socket->sent.empty());
    EXPECT_EQ(copy.game().sideToMove(), Side::White);
    EXPECT_EQ(copy.game().moves().size(), 1u);
    // The person's move is the answer, and goes to the partner.
    copy.play.playCell(1, 2);
    // Waits for the flash of the person's move to end; a computer reply, were one started, would
    // also show up as a third move.
    EXPECT_TRUE(WaitUntilIdle(copy.play));
    EXPECT_EQ(copy.socket->sent, std::vector<std::string>{"AIGOW   1    2"});
    EXPECT_EQ(copy.game().moves().size(), 2u) << "the computer does not answer the person";
    EXPECT_EQ(copy.recorder.statuses.back(), TurnStatus(Side::Black));

    Copy client(StartPosition(4));
    client.play.setPersonPlaysMatch(true);
    client.read(Role::Client, "INIT    8 \xA5\xD5");
    EXPECT_EQ(client.recorder.statuses.back(), "your move") << "the person makes the first move";
    EXPECT_EQ(client.model().BoardSize, 8);
    EXPECT_TRUE(client.socket->sent.empty());

    // A decided board asks nothing of the person: it shows the result.
    Copy decided(ParseBoardText("BBBB/BBBB/BBBB/BBB.", 4));
    decided.play.setPersonPlaysMatch(true);
    // The partner's stone fills the last cell, so there is no move left to ask the person for.
    decided.read(Role::Server, "AIGOB   3    3");
    EXPECT_EQ(decided.recorder.statuses.back(), ResultStatus(Black));
    EXPECT_EQ(std::ranges::count(decided.recorder.statuses, "your move"), 0);
}

struct IgnoredCase {
    Role role;
    std::string text;
};

// Keywords must match in case and in full, and an init means something to the client alone. The
// typed side text is set first because a move's letter would clear it, so finding it unchanged
// shows that no letter was taken in.
TEST(MatchHandlerTest, TextsThatNameNoMessageForTheRoleAreIgnored)
{
    const std::vector<IgnoredCase> cases{
        {Role::Client, "aigoB   1    3"}, {Role::Client, "init    6 \xB6\xC2"},
        {Role::Client, "AIG"},            {Role::Client, ""},
        {Role::Client, "\xB6\xC2\xA5\xD5 1 3"},
        {Role::Server, "INIT    6 \xB6\xC2"}, {Role::Server, "Aigo"},
    };
    for (const auto& [role, text] : cases) {
        SCOPED_TRACE(text);
        Copy copy(StartPosition(6));
        copy.play.setSideToMove(Side::Black, "typed");
        copy.read(role, text);
        EXPECT_EQ(FormatBoardText(copy.model()), StartSix);
        EXPECT_EQ(copy.play.initSideText(), "typed");
        EXPECT_EQ(copy.recorder.gameChanges, 0);
        EXPECT_TRUE(copy.recorder.statuses.empty());
        EXPECT_TRUE(copy.socket->sent.empty());
    }
}

TEST(MatchHandlerTest, AMessageArrivingWhileOneIsAnsweredWaitsAndIsHandledAfterIt)
{
    Copy copy(StartPosition(6));
    const auto other = std::make_shared<RecordingConnection>();
    // Calls receive directly, since the helper read would wait for the answer and the second text
    // could not arrive in between.
    copy.play.match().receive(Role::Server, Bytes("AIGOB   1    3"), copy.socket);
    ASSERT_TRUE(copy.play.moveRunning()) << "the computer thinks about its answer";
    copy.play.match().receive(Role::Server, Bytes("AIGOW   0    0"), other);
    EXPECT_EQ(copy.model().board.at(0, 0), Empty) << "not while the answer is being made";
    ASSERT_TRUE(WaitUntilIdle(copy.play));
    // Two moves for each message: the partner's stone and the computer's answer. The second text
    // names White although Black would be next, and its letter decides. Each answer goes out on
    // the connection its own message came from.
    ASSERT_EQ(copy.game().moves().size(), 4u);
    EXPECT_EQ(copy.game().moves()[1].player, PlayerKind::Computer);
    EXPECT_EQ(copy.game().moves()[2], (Move{White, 0, 0, std::nullopt, PlayerKind::Partner}));
    EXPECT_EQ(copy.socket->sent.size(), 1u);
    EXPECT_EQ(other->sent.size(), 1u);
}

// Hands the last message of `from` to `to`, whose board then shows what `from` has; true when
// `to` answered.
bool Hand(Copy& from, Copy& to, Role role)
{
    const std::size_t sent = to.socket->sent.size();
    // Without this, a position shown earlier in the match could satisfy the check below.
    to.recorder.changedBoards.clear();
    to.read(role, from.socket->sent.back());
    EXPECT_TRUE(Shown(to, FormatBoardText(from.model())));
    return to.socket->sent.size() > sent;
}

TEST(MatchHandlerTest, TwoCopiesPlayAMatchToItsEndOnTheSameBoard)
{
    Copy server(StartPosition(6), Side::White, 1);
    Copy client(StartPosition(4), Side::Black, 2);
    server.play.match().accept(server.socket, QStringLiteral("client"));
    int moves = 0;
    // The first text handed over is the init sent by accept, and the client's opening makes the
    // count 1. From then on an odd count means the client spoke last and the server reads, an even
    // one the reverse. The loop ends when the reader sends nothing.
    while (moves % 2 == 0 ? Hand(server, client, Role::Client) : Hand(client, server, Role::Server))
        ++moves;
    EXPECT_EQ(client.model().board, server.model().board);
    EXPECT_EQ(client.recorder.statuses.back(), server.recorder.statuses.back());
    // A pass sends no text and would end the loop too, so this makes sure that it ended on a
    // decided board.
    EXPECT_NE(BoardResult(server.model()), Undecided) << moves << " moves";
    // Both games hold every move of the match, in the same order.
    EXPECT_EQ(client.game().moves().size(), static_cast<std::size_t>(moves));
    EXPECT_EQ(server.game().moves().size(), static_cast<std::size_t>(moves));
    for (std::size_t i = 0; i < client.game().moves().size(); ++i) {
        EXPECT_EQ(client.game().moves()[i].x, server.game().moves()[i].x) << i;
        EXPECT_EQ(client.game().moves()[i].y, server.game().moves()[i].y) << i;
    }
}

}  // namespace
}  // namespace reversi
