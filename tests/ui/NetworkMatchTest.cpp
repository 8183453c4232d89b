#include "board/Rules.h"
#include "net/MatchMessages.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

namespace reversi {
namespace {

using testing::Bytes;
using testing::Results;
using testing::WaitMs;
using testing::Window;

// A server window with one plain peer connected to it, past its InitMessage.
class ServerWindowTest : public ::testing::Test {
protected:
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
        peer->write(Bytes(text));
        return testing::Receive(*peer, 14);
    }

    Window server{1};
    std::unique_ptr<QTcpSocket> peer;
};

TEST(NetworkMatchTest, ServerAndClientPlayAMatchToItsEnd)
{
    Window server(1);
    Window client(2);
    client.startClient(server.startServer());
    const auto ended = [&] {
        return Results.contains(server.driver.caption()) && Results.contains(client.driver.caption());
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, 4 * WaitMs)) << server.board() << "\n" << client.board();
    EXPECT_EQ(server.board(), client.board());
    EXPECT_NE(BoardResult(server.window.game().board()), Undecided);
    EXPECT_EQ(server.driver.caption(), client.driver.caption());
    EXPECT_TRUE(server.platform.errors.isEmpty());
    EXPECT_TRUE(client.platform.errors.isEmpty());
}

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
    for (const auto& c : cases) {
        QTcpServer fakeServer;
        ASSERT_TRUE(fakeServer.listen(QHostAddress::LocalHost, 0));
        Window client(1);
        client.startClient(fakeServer.serverPort());
        ASSERT_TRUE(fakeServer.waitForNewConnection(WaitMs));
        QTcpSocket* toClient = fakeServer.nextPendingConnection();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.driver.caption() == QStringLiteral("連上Server"); }, WaitMs));
        toClient->write(Bytes(c.init));
        const QByteArray reply = testing::Receive(*toClient, 14);
        ASSERT_EQ(reply.size(), 14) << c.init;
        EXPECT_TRUE(reply.startsWith(QByteArray("AIGO") + c.letter)) << reply.toStdString();
        EXPECT_EQ(client.window.game().board().BoardSize, c.size);
        EXPECT_EQ(client.driver.control<QSpinBox>("boardSizeBox")->value(), c.size);
    }
}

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
    const int x = ConvertNumber(reply.sliced(5, 4).toStdString());
    const int y = ConvertNumber(reply.sliced(10, 4).toStdString());
    EXPECT_EQ(server.window.game().board().board.at(1, 3), Black);
    EXPECT_EQ(server.window.game().board().board.at(x, y), White);
    EXPECT_EQ(server.driver.sideShown(), QStringLiteral("黑"));
}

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
    bool sent = false;
    server.platform.onPendingEvents = [&] {
        if (sent)
            return;
        sent = true;
        peer->write(Bytes(MoveMessage(White, 3, 1)));
        peer->flush();
        QTest::qWait(100);  // the bytes arrive at the server while its turn runs
    };
    server.driver.chooseSide(Side::Black);
    server.driver.pressComputerMove();  // the server's computer plays Black: (1, 3)
    ASSERT_TRUE(sent);
    EXPECT_EQ(server.window.game().board().board.at(1, 3), Black);
    EXPECT_EQ(server.window.game().board().board.at(3, 1), Empty) << "not played during the turn";
    // Handled afterwards: White's stone is put and Black answers.
    EXPECT_TRUE(testing::Receive(*peer, 14).startsWith("AIGOB"));
    EXPECT_NE(server.window.game().board().board.at(3, 1), Empty);
}

}  // namespace
}  // namespace reversi
