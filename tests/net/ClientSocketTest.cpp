/*
 * Connects a real ClientSocket to a real ServerSocket over the loopback address and checks what
 * each side signals. Connecting and reading happen in the background, so the tests put QSignalSpy
 * objects in place first, then act, then wait for the count they need. The fixture starts the
 * server, connectClient() joins the two and returns both ends, and Travels() proves that a
 * connection still carries text. Failures come through errorOccurred, while a partner's departure
 * comes through partnerLeft.
 */
#include "SocketTestKit.h"
#include "net/ClientSocket.h"
#include "net/MatchMessages.h"
#include "net/ServerSocket.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace reversi {
namespace {

using testing::ConnectionOf;
using testing::FailureOf;
using testing::DeadPort;
using testing::WaitForCount;
using testing::WaitMs;

// A server listening on a port of the system's choice, and a client aimed at it.
class ClientSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setPort(0);
        ASSERT_TRUE(server.setActive(true));
        ASSERT_TRUE(client.setHost(QStringLiteral("127.0.0.1")));
        // The port is known only once the server listens, so this has to follow setActive(true).
        client.setPort(server.serverPort());
    }

    // Connects the client; the two ends of the connection, or nulls.
    std::pair<std::shared_ptr<SocketConnection>, std::shared_ptr<SocketConnection>> connectClient()
    {
        // The spies must exist before setActive, since a signal emitted earlier would not be
        // recorded.
        QSignalSpy connected(&client, &ClientSocket::connected);
        QSignalSpy accepted(&server, &ServerSocket::clientConnected);
        QSignalSpy clientRead(&client, &SocketComponent::textArrived);
        if (!client.setActive(true) || !WaitForCount(connected, 1) || !WaitForCount(accepted, 1))
            return {};
        // The server's end speaks first, as in a match, which hands the client its end.
        const auto serverEnd = ConnectionOf(accepted.at(0));
        // The client's end is taken from the first argument of its textArrived signal, so some
        // text must reach it before both ends can be returned.
        serverEnd->sendText(InitMessage(6, WhiteSideText));
        if (!WaitForCount(clientRead, 1) || clientRead.at(0).at(1).toByteArray() != "INIT    6 \xA5\xD5")
            return {};
        return {ConnectionOf(clientRead.at(0)), serverEnd};
    }

    // Whether `bytes` sent from `from` arrive at the other end, read by `component`.
    static bool Travels(SocketConnection& from, SocketComponent& component, const QByteArray& bytes)
    {
        // A fresh spy for each call, so text that arrived earlier is not mistaken for `bytes`.
        QSignalSpy read(&component, &SocketComponent::textArrived);
        from.sendText(bytes.toStdString());
        return WaitForCount(read, 1) && read.at(0).at(1).toByteArray() == bytes;
    }

    // The test framework builds a new fixture for each test, so no connection or port setting
    // carries over. Members are destroyed in reverse order, the client before the server.
    ServerSocket server;
    ClientSocket client;
};

TEST_F(ClientSocketTest, ConnectsInTheBackgroundAndTalksBothWays)
{
    // A new object is asked for the default port, as SetUp has already changed the fixture's
    // client.
    EXPECT_EQ(ClientSocket().port(), 1000);
    const auto [clientEnd, serverEnd] = connectClient();
    // Both ends are dereferenced below, so the nulls of a failed connection must stop the test.
    ASSERT_TRUE(clientEnd && serverEnd);
    EXPECT_TRUE(client.isActive());
    EXPECT_TRUE(Travels(*clientEnd, server, "AIGOB   1    3"));
    EXPECT_TRUE(Travels(*serverEnd, client, "INIT   20 \xB6\xC2"));
}

TEST_F(ClientSocketTest, ConnectsOverIPv6ToAServerThatListensThere)
{
    // SetUp left the server listening, so it is stopped before its address changes. The restart
    // may bring another port, which the client has to be given again.
    server.setActive(false);
    server.setListenAddress(QHostAddress::LocalHostIPv6);
    ASSERT_TRUE(server.setActive(true));
    client.setPort(server.serverPort());
    ASSERT_TRUE(client.setHost(QStringLiteral("::1")));
    const auto [clientEnd, serverEnd] = connectClient();
    ASSERT_TRUE(clientEnd && serverEnd);
    EXPECT_TRUE(Travels(*clientEnd, server, "AIGOB   1    3"));
}

TEST_F(ClientSocketTest, InitSentInTwoPiecesArrivesWhole)
{
    const auto [clientEnd, serverEnd] = connectClient();
    ASSERT_TRUE(serverEnd);
    // Created after connectClient(), so the INIT sent there is not counted and the first entry
    // belongs to this test.
    QSignalSpy read(&client, &SocketComponent::textArrived);
    serverEnd->sendText("INIT   ");
    // Waiting runs the event loop, which lets the first piece reach the client alone. A client
    // that passed on each read as it came would signal "INIT   " first and fail the comparison
    // below.
    QTest::qWait(300);
    serverEnd->sendText("20 \xB6\xC2");
    ASSERT_TRUE(WaitForCount(read, 1));
    EXPECT_EQ(read.at(0).at(1).toByteArray(), "INIT   20 \xB6\xC2");
}

TEST_F(ClientSocketTest, SameHostWhileConnectedDoesNothingAnotherIsRefused)
{
    const auto [clientEnd, serverEnd] = connectClient();
    ASSERT_TRUE(clientEnd);
    QSignalSpy accepted(&server, &ServerSocket::clientConnected);
    QSignalSpy errors(&client, &SocketComponent::errorOccurred);
    EXPECT_TRUE(client.setHost(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(client.setActive(true));
    EXPECT_TRUE(errors.isEmpty());

    // Hosts are compared as they are written: "localhost" counts as another host even where it
    // leads to the same machine.
    EXPECT_FALSE(client.setHost(QStringLiteral("localhost")));
    ASSERT_EQ(errors.size(), 1);
    const SocketFailure refused = FailureOf(errors.at(0));
    EXPECT_EQ(refused.kind, SocketFailure::Kind::HostChangeRefused);
    // `host` is the one that stays in use and `otherHost` the one that was asked for.
    EXPECT_EQ(refused.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(refused.otherHost, QStringLiteral("localhost"));
    EXPECT_EQ(client.host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(Travels(*clientEnd, server, "AIGOB   1    3"));
    // Checked after Travels has waited for events, so a second connection made by setActive(true)
    // would have had a chance to show up.
    EXPECT_TRUE(accepted.isEmpty());
}

TEST_F(ClientSocketTest, RefusedConnectionIsReportedAndANewAttemptWorks)
{
    // Kept because the dead port replaces it in the client, and the second attempt needs it.
    const quint16 livePort = client.port();
    const quint16 deadPort = DeadPort();
    client.setPort(deadPort);
    QSignalSpy errors(&client, &SocketComponent::errorOccurred);
    // The refusal comes later through errorOccurred, so the test waits for the signal and leaves
    // the return value alone.
    client.setActive(true);
    ASSERT_TRUE(WaitForCount(errors, 1));
    const SocketFailure failure = FailureOf(errors.at(0));
    EXPECT_EQ(failure.kind, SocketFailure::Kind::Connect);
    EXPECT_EQ(failure.port, deadPort);
    EXPECT_EQ(failure.error, QAbstractSocket::ConnectionRefusedError);
    EXPECT_FALSE(client.isActive());

    // The same client object is used again: a failed attempt must leave it able to connect.
    client.setPort(livePort);
    const auto [clientEnd, serverEnd] = connectClient();
    EXPECT_TRUE(clientEnd);
}

TEST_F(ClientSocketTest, NameThatDoesNotResolveIsReported)
{
    // An empty label: the lookup fails on this machine, without asking a name server.
    const QString host = QStringLiteral("no-such-host..invalid");
    ASSERT_TRUE(client.setHost(host));
    QSignalSpy errors(&client, &SocketComponent::errorOccurred);
    QSignalSpy connected(&client, &ClientSocket::connected);
    client.setActive(true);
    ASSERT_TRUE(WaitForCount(errors, 1));
    const SocketFailure failure = FailureOf(errors.at(0));
    EXPECT_EQ(failure.kind, SocketFailure::Kind::Connect);
    EXPECT_EQ(failure.host, host);
    EXPECT_EQ(failure.error, QAbstractSocket::HostNotFoundError);
    EXPECT_FALSE(client.isActive());
    // A failed lookup must end in the error alone, with no connected signal before it.
    EXPECT_TRUE(connected.isEmpty());
}

TEST_F(ClientSocketTest, EmptyHostIsRefusedAtOnce)
{
    ASSERT_TRUE(client.setHost(QString()));
    QSignalSpy errors(&client, &SocketComponent::errorOccurred);
    // Unlike a refused connection, this fails within the call: setActive returns false and the
    // error is already recorded, with no waiting.
    EXPECT_FALSE(client.setActive(true));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(FailureOf(errors.at(0)).kind, SocketFailure::Kind::EmptyHost);
    EXPECT_FALSE(client.isActive());
}

TEST_F(ClientSocketTest, EitherSideEndingTheConnectionIsThePartnerLeavingForTheOther)
{
    const auto [clientEnd, serverEnd] = connectClient();
    ASSERT_TRUE(clientEnd);
    // These four spies stay in place through both halves of the test, so their counts at the end
    // cover the server's stop as well as the client's.
    QSignalSpy errors(&client, &SocketComponent::errorOccurred);
    QSignalSpy serverErrors(&server, &SocketComponent::errorOccurred);
    QSignalSpy clientLeft(&client, &SocketComponent::partnerLeft);
    QSignalSpy serverLeft(&server, &SocketComponent::partnerLeft);
    // The server stops, as when its person starts it anew.
    ASSERT_TRUE(server.setActive(false));
    ASSERT_TRUE(WaitForCount(clientLeft, 1));
    EXPECT_EQ(ConnectionOf(clientLeft.at(0)), clientEnd);
    EXPECT_FALSE(client.isActive());

    ASSERT_TRUE(server.setActive(true));
    // The restarted server may listen on another port.
    client.setPort(server.serverPort());
    const auto [newClientEnd, newServerEnd] = connectClient();
    ASSERT_TRUE(newServerEnd);
    EXPECT_TRUE(client.setActive(false));
    EXPECT_FALSE(client.isActive());
    ASSERT_TRUE(WaitForCount(serverLeft, 1));
    // Being the first entry, this also shows that the server's own stop above added none.
    EXPECT_EQ(ConnectionOf(serverLeft.at(0)), newServerEnd);
    // Neither side reports its own stop, and neither leaving is an error.
    EXPECT_EQ(clientLeft.size(), 1);
    // A stop by either side must not come through errorOccurred on the other.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(serverErrors.isEmpty());
}

}  // namespace
}  // namespace reversi
