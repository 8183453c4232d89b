/*
 * Runs network matches inside one process: two windows play each other, or a bare socket stands in
 * for one side so that a test can choose or read the exact bytes. The server has to start first,
 * since the system picks its port and startServer() hands that number to the client. Both ends
 * live on the test's own event loop, so the tests wait with QTest::qWaitFor, which keeps it
 * turning. Results are judged by the move lists, the board text, the captions and the errors the
 * fake platform has recorded.
 */
#include "board/Rules.h"
#include "net/MatchMessages.h"
#include "play/GamePlay.h"
#include "ui/Platform.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

#include <vector>

namespace reversi {
namespace {

using testing::Bytes;
using testing::Results;
using testing::WaitMs;
using testing::Window;

// A server window with one plain peer connected to it, past its InitMessage.
class ServerWindowTest : public ::testing::Test {
protected:
    // Reads the init message here so that the first bytes a test receives are the reply to its own
    // move. The 12 bytes are ten for "INIT", the size in five places and a space, then two for the
    // side text. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override
    {
        const quint16 port = server.startServer();
        ASSERT_NE(port, 0);
        peer = testing::ConnectedPeer(port);
        ASSERT_TRUE(peer);
        ASSERT_EQ(testing::Receive(*peer, 12), Bytes(InitMessage(6, WhiteSideText)));
    }

    // Sends `text` and waits for the 14-byte reply; empty when none comes.
    QByteArray exchange(const std::string& text)
    {
        // A move message is 14 bytes: "AIGO", the colour letter, four places for x, one byte
        // between, four places for y.
        peer->write(Bytes(text));
        return testing::Receive(*peer, 14);
    }

    // Declared before the peer, so the peer's socket is destroyed first and the window after it.
    Window server{1};
    std::unique_ptr<QTcpSocket> peer;
};

// Two computers of different depth play without any input. The init message names White for the
// server, so the client takes Black and moves first.
TEST(NetworkMatchTest, ServerAndClientPlayAMatchToItsEnd)
{
    Window server(1);
    Window client(2);
    client.startClient(server.startServer());
    // Both captions are asked for, because the last move is shown in the copy that played it
    // before it has crossed to the other.
    const auto ended = [&] {
        return Results.contains(server.driver.caption()) && Results.contains(client.driver.caption());
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, 4 * WaitMs)) << server.board() << "\n" << client.board();
    // The same text on both boards shows that no move was lost, doubled or played for the wrong
    // side on the way.
    EXPECT_EQ(server.board(), client.board());
    EXPECT_NE(BoardResult(server.window.game().board()), Undecided);
    EXPECT_EQ(server.driver.caption(), client.driver.caption());
    EXPECT_TRUE(server.platform.errors.isEmpty());
    EXPECT_TRUE(client.platform.errors.isEmpty());
}

// Checks the same four actions twice: greyed while the match runs, and usable again once it is
// decided, although the connection is still open.
TEST(NetworkMatchTest, AFinishedMatchGivesBackWhatItGreyed)
{
    Window server(1);
    Window client(2);
    client.startClient(server.startServer());
    // Two moves are the client's own first one and the server's answer, so the match is under way
    // when the actions are looked at.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.window.game().moves().size() == 2; }, WaitMs));
    for (const char* action : {"openAction", "undoAction", "pasteAction", "personPlaysAction"})
        EXPECT_FALSE(client.driver.action(action)->isEnabled()) << action << " during the match";
    const auto ended = [&] {
        return Results.contains(server.driver.caption()) && Results.contains(client.driver.caption());
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, 4 * WaitMs));
    // The caption only tells the result; the actions are checked after the client's last turn has
    // wound up as well.
    client.driver.waitIdle();
    ASSERT_TRUE(client.clientSocket()->isConnected()) << "the connection stays open after the last move";
    for (const char* action : {"openAction", "undoAction", "pasteAction", "personPlaysAction"})
        EXPECT_TRUE(client.driver.action(action)->isEnabled()) << action << " once the last move is played";
}

// Sizes outside 4 to 20 are pulled to the nearer end: 99 gives 20 and 0 gives 4. The client plays
// the side the text does not name, so Black's text makes it White; a typed text that names neither
// side leaves it Black.
TEST(NetworkMatchTest, ClientTakesSizeAndTheOtherSideFromTheInitMessage)
{
    const struct {
        std::string init;
        int size;
        char letter;
    } cases[] = {
        {"INIT   99 " + std::string(BlackSideText), 20, White},
        {"INIT    0 " + std::string(WhiteSideText), 4, Black},
        {"INIT    8 typed", 8, Black},
    };
    // Each case gets its own listener and its own window, so no size or side carries over from the
    // case before.
    for (const auto& c : cases) {
        QTcpServer fakeServer;
        ASSERT_TRUE(fakeServer.listen(QHostAddress::LocalHost, 0));
        Window client(1);
        client.startClient(fakeServer.serverPort());
        ASSERT_TRUE(fakeServer.waitForNewConnection(WaitMs));
        // The socket belongs to fakeServer, which deletes it at the end of the round.
        QTcpSocket* toClient = fakeServer.nextPendingConnection();
        // The init message is held back until the client shows that it has noticed its connection.
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.driver.caption() == QStringLiteral("連上Server"); }, WaitMs));
        toClient->write(Bytes(c.init));
        const QByteArray reply = testing::Receive(*toClient, 14);
        ASSERT_EQ(reply.size(), 14) << c.init;
        EXPECT_TRUE(reply.startsWith(QByteArray("AIGO") + c.letter)) << reply.toStdString();
        EXPECT_EQ(client.window.game().board().BoardSize, c.size);
        // The size box has to follow the board, or the next new board would take another size than
        // the one in play.
        EXPECT_EQ(client.driver.control<QSpinBox>("boardSizeBox")->value(), c.size);
    }
}

// The side is typed after the server has started and still goes out, so the message is put
// together when a client connects. It is 13 bytes here: the same ten in front, then the three
// typed letters.
TEST(NetworkMatchTest, ServerSendsTheBoardInPlayAndATypedSideText)
{
    Window server(1);
    const quint16 port = server.startServer();
    server.driver.setSize(12);  // changed after the new board: not what is sent
    server.driver.typeSide(QStringLiteral("abc"));
    const auto peer = testing::ConnectedPeer(port);
    ASSERT_TRUE(peer);
    EXPECT_EQ(testing::Receive(*peer, 13), QByteArray("INIT    6 abc"));
    EXPECT_EQ(server.driver.caption(), QStringLiteral("Client連上"));
}

TEST_F(ServerWindowTest, PlaysTheMoveAndAnswersOnTheSameConnection)
{
    const QByteArray reply = exchange(MoveMessage(Black, 1, 3));
    ASSERT_TRUE(reply.startsWith("AIGOW")) << reply.toStdString();
    // "AIGOW" fills bytes 0 to 4, so x is read from bytes 5 to 8 and y from 10 to 13; byte 9 only
    // parts them.
    const int x = ConvertNumber(reply.sliced(5, 4).toStdString());
    const int y = ConvertNumber(reply.sliced(10, 4).toStdString());
    EXPECT_EQ(server.window.game().board().board.at(1, 3), Black);
    EXPECT_EQ(server.window.game().board().board.at(x, y), White);
    // White's answer has been played, so the turn is back with Black, the peer's side.
    EXPECT_EQ(server.driver.sideShown(), QStringLiteral("黑"));
}

// A client that joins in the middle of a match is told Black's text, where the first peer was told
// White's. The comparison with the board saved before it connected shows that joining does not
// start a new board.
TEST_F(ServerWindowTest, SecondClientGetsItsInitMessageAndTheBoardStays)
{
    ASSERT_EQ(exchange(MoveMessage(Black, 1, 3)).size(), 14);
    const std::string during = server.board();
    const auto second = testing::ConnectedPeer(server.window.serverPort());
    ASSERT_TRUE(second);
    EXPECT_EQ(testing::Receive(*second, 12), Bytes(InitMessage(6, BlackSideText)));
    EXPECT_EQ(server.board(), during);
}

TEST_F(ServerWindowTest, MessageThatComesDuringAMoveIsHandledAfterIt)
{
    GamePlay& play = server.window.gamePlay();
    // Set before the turn starts; with the fake platform's pauses the turn could be over before
    // the message came.
    play.setFlashPause(100);  // the move lasts while the message arrives
    server.driver.chooseSide(Side::Black);
    server.driver.start("computerMoveButton");  // the server's computer plays Black: (1, 3)
    peer->write(Bytes(MoveMessage(White, 3, 1)));
    peer->flush();
    // Waits until the window has received the message and put it aside. Without this the next two
    // checks could pass merely because nothing had arrived yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return play.partnerEventsWaiting(); }, WaitMs));
    EXPECT_TRUE(server.window.moveRunning());
    EXPECT_EQ(server.window.game().board().board.at(3, 1), Empty) << "not played during the turn";
    // Handled afterwards: White's stone is put and Black answers.
    EXPECT_TRUE(testing::Receive(*peer, 14).startsWith("AIGOB"));
    const std::vector<Move>& moves = server.window.game().moves();
    ASSERT_EQ(moves.size(), 3u);
    // The score is compared with itself, since it is not what this test is about; the other fields
    // are fixed.
    EXPECT_EQ(moves[0], (Move{Black, 1, 3, moves[0].score, PlayerKind::Computer}));
    // A partner's move carries no score, as the message brings only a colour and a cell.
    EXPECT_EQ(moves[1], (Move{White, 3, 1, std::nullopt, PlayerKind::Partner}));
    EXPECT_EQ(moves[2].player, PlayerKind::Computer);
}

// Plays the first legal cell of the side to move by a click, when the window waits for its person.
bool PersonPlays(testing::Window& copy)
{
    // Both conditions are needed: the caption says that it is the person's turn, and moveRunning()
    // keeps a click from landing in a turn that has not ended. PlayMatch polls this function, so a
    // false answer just means "not now".
    if (copy.driver.caption() != QStringLiteral("輪到你下") || copy.window.moveRunning())
        return false;
    const BoardModel& board = copy.window.game().board();
    for (int cell = 0; cell < board.CellCount; ++cell) {
        // Cells are counted with y running fastest: on a board of 6, cell 9 is x = 9 / 6 = 1 and y
        // = 9 % 6 = 3.
        const int x = cell / board.BoardSize;
        const int y = cell % board.BoardSize;
        if (CanPlace(board, Colour(copy.window.game().sideToMove()), x, y)) {
            copy.driver.clickCell(x, y);
            // Leaves after one click, because `board` refers to the live game and the click has
            // changed it.
            return true;
        }
    }
    return false;
}

// A match where the people of `persons` play by clicks, to its end: a result on both boards, or a
// side to move without a legal move, which no message can pass on.
void PlayMatch(testing::Window& server, testing::Window& client, std::vector<testing::Window*> persons)
{
    // Done before connecting, since this action is greyed while a match runs.
    for (testing::Window* person : persons)
        person->driver.trigger("personPlaysAction");
    client.startClient(server.startServer());
    const auto played = [&] { return server.window.game().moves().size() + client.window.game().moves().size(); };
    // Until neither copy has played for a second.
    std::size_t before = 0;
    // Each round gives the two copies a second to add a move. The total over both games is
    // compared, so a move made or received on either side starts another round, and the first
    // round without one ends the match.
    do {
        before = played();
        const bool moved = QTest::qWaitFor([&] {
            // The clicks are made inside the polled condition, so each person plays as soon as
            // their turn comes up, without the loop knowing whose turn it is.
            for (testing::Window* person : persons)
                PersonPlays(*person);
            return played() != before;
        }, 1000);
        // The wait's answer is not needed, as the loop's condition compares the same counts again.
        static_cast<void>(moved);
    } while (played() != before);
    // Two boards that were never played on would be equal too, so a real number of moves is asked
    // for before they are compared.
    ASSERT_GT(server.window.game().moves().size(), 8u);
    EXPECT_EQ(server.board(), client.board());
    const BoardModel& board = server.window.game().board();
    if (BoardResult(board) != Undecided) {
        EXPECT_TRUE(Results.contains(server.driver.caption()));
        EXPECT_EQ(server.driver.caption(), client.driver.caption());
    } else {
        // A copy whose side has no legal move passes, and nothing tells its partner.
        const auto stuck = [&](const testing::Window& copy) {
            // The server's board serves for both copies, as they were found equal above; only the
            // side to move is taken from each copy.
            return !HasLegalMove(board, Colour(copy.window.game().sideToMove()));
        };
        EXPECT_TRUE(stuck(server) || stuck(client)) << server.board();
    }
    EXPECT_TRUE(server.platform.errors.isEmpty() && client.platform.errors.isEmpty());
}

TEST(NetworkMatchTest, APersonPlaysTheComputerOfAnotherCopy)
{
    Window server(1);
    Window client(2);
    PlayMatch(server, client, {&client});
    // The client is Black, so in its own list the black moves are the person's and the white ones
    // came over the network.
    for (const Move& move : client.window.game().moves())
        EXPECT_EQ(move.player, move.colour == Black ? PlayerKind::Person : PlayerKind::Partner);
}

TEST(NetworkMatchTest, TwoPeoplePlayEachOther)
{
    Window server(1);
    Window client(1);
    PlayMatch(server, client, {&server, &client});
    // Seen from the server the roles are turned round: White is the person here and Black the
    // partner.
    for (const Move& move : server.window.game().moves())
        EXPECT_EQ(move.player, move.colour == White ? PlayerKind::Person : PlayerKind::Partner);
}

TEST(NetworkMatchTest, WhileThePartnerMovesThePersonsBoardWaits)
{
    Window server(1);
    server.driver.trigger("personPlaysAction");
    const auto peer = testing::ConnectedPeer(server.startServer());
    ASSERT_TRUE(peer);
    ASSERT_EQ(testing::Receive(*peer, 12).size(), 12);
    const std::string before = server.board();
    // This cell is legal for Black, the side to move, so it is the turn and not the rules that
    // keeps the stone off. The partner plays the same cell below.
    server.driver.clickCell(1, 3);
    EXPECT_EQ(server.board(), before) << "the partner is to move first";
    // Each of these would change the board or the side while the partner is thinking, and the two
    // copies would drift apart.
    for (const char* control : {"newBoardButton", "passButton", "sideBox", "computerMoveButton"})
        EXPECT_FALSE(server.driver.isEnabled(control)) << control;

    peer->write(Bytes(MoveMessage(Black, 1, 3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.driver.caption() == QStringLiteral("輪到你下"); }, WaitMs));
    EXPECT_TRUE(server.driver.isEnabled("computerMoveButton"));
    server.driver.pressComputerMove();  // the computer plays the person's turn for them
    const QByteArray reply = testing::Receive(*peer, 14);
    ASSERT_TRUE(reply.startsWith("AIGOW")) << reply.toStdString();
    EXPECT_EQ(server.driver.caption(), QStringLiteral("黑下"));
}

TEST(NetworkMatchTest, APartnerWhoLeavesIsShown)
{
    Window server(1);
    Window client(1);
    client.startClient(server.startServer());
    // Makes sure the match has begun, so that the client loses a partner and not just a
    // connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.window.game().moves().size() >= 2; }, WaitMs));
    server.driver.pressServer();  // the server starts anew, closing the connection
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.driver.statusMessage() == QStringLiteral("對方已離線"); }, WaitMs));
    // The parting is told in the status bar only; no error box may come up for it.
    EXPECT_TRUE(client.platform.errors.isEmpty());
    EXPECT_TRUE(client.driver.action("undoAction")->isEnabled()) << "the match is over";
}

// The server is started with its usual listen address, which has to take IPv6 clients as well. The
// machine needs an IPv6 loopback, as nothing here skips the test; the recorded errors are printed
// if the match does not end.
TEST(NetworkMatchTest, AMatchOverIpv6)
{
    Window server(1);
    Window client(2);
    client.startClient(server.startServer(), QStringLiteral("::1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Results.contains(client.driver.caption()); }, 6 * WaitMs))
        << client.platform.errors.join('\n').toStdString();
    EXPECT_EQ(server.board(), client.board());
}

TEST(NetworkMatchTest, AServerListeningOnOneAddressRefusesAnother)
{
    Window server(1);
    // Has to come before startServer(), which begins listening.
    server.window.setListenAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    const quint16 port = server.startServer();
    ASSERT_NE(port, 0);
    QTcpSocket elsewhere;
    // Another loopback address of the same machine, so the packets do arrive and only the address
    // listened on can make the difference.
    elsewhere.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), port);
    EXPECT_FALSE(elsewhere.waitForConnected(WaitMs));
    // Shows that the port is in use and answers, so the refusal above was not that of a server
    // that never started.
    EXPECT_TRUE(testing::ConnectedPeer(port));
}

// The person browses back in the move list and plays there; while the real question about the
// later moves is open, a client connects and sends a move. Nothing of it is handled until the
// person has answered: then the person's move is played where they chose it, and the partner's
// move and the computer's answer follow, for the right sides.
TEST(NetworkMatchTest, AQuestionOpenWhileAPartnerSendsHoldsTheMessagesAndTheMatchStaysInStep)
{
    // Uses the real platform, because the fake one only records its boxes and would leave no
    // question open to wait behind.
    testing::BasicWindow<Platform> server(1);
    const quint16 port = server.startServer();
    ASSERT_NE(port, 0);
    server.driver.clickCell(1, 2);  // White, the server's side; the computer answers for Black
    ASSERT_EQ(server.window.game().moves().size(), 2u);
    // Back to the start with both moves still in the list, which is what makes the next click
    // raise the question.
    server.window.gamePlay().goTo(0);
    // A copy, not a reference: the board at the chosen point is still needed after the game has
    // moved on.
    const BoardModel chosen = server.window.game().board();

    server.driver.clickCell(1, 2);
    QMessageBox* question = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The cast gives null both when no modal widget is up and when it is something other than
        // a message box, so the wait goes on until the question is there.
        question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return question != nullptr;
    }, WaitMs));
    const auto peer = testing::ConnectedPeer(port);
    ASSERT_TRUE(peer);
    peer->write(Bytes(MoveMessage(Black, 2, 4)));
    peer->flush();
    QTest::qWait(300);  // the connection and the move arrive while the question is open
    EXPECT_EQ(peer->bytesAvailable(), 0) << "not even the init message goes out meanwhile";
    EXPECT_EQ(server.window.game().current(), 0);

    // Yes drops the two later moves. The list is then built anew: the person's move, the
    // computer's answer, the partner's move and the computer's answer to that.
    question->button(QMessageBox::Yes)->click();
    EXPECT_EQ(testing::Receive(*peer, 12), Bytes(InitMessage(6, WhiteSideText)));
    const QByteArray answer = testing::Receive(*peer, 14);
    ASSERT_TRUE(answer.startsWith("AIGOW")) << "the computer answers for the other side than the partner's";
    server.driver.waitIdle();
    const std::vector<Move>& moves = server.window.game().moves();
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(chosen.board.at(1, 2), Empty);
    EXPECT_EQ(moves[0], (Move{White, 1, 2, std::nullopt, PlayerKind::Person}));
    EXPECT_EQ(moves[1].colour, Black);
    // Black stands twice in a row: the computer answered the person for Black, then the partner,
    // told that the server is White, played Black as well.
    EXPECT_EQ(moves[2], (Move{Black, 2, 4, std::nullopt, PlayerKind::Partner}));
    EXPECT_EQ(moves[3].colour, White);
    EXPECT_EQ(server.window.game().board().board.at(ConvertNumber(answer.sliced(5, 4).toStdString()),
                                                     ConvertNumber(answer.sliced(10, 4).toStdString())),
              White);
}

}  // namespace
}  // namespace reversi
