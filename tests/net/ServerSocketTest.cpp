#include "SocketTestKit.h"
#include "net/ServerSocket.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace reversi {
namespace {

using testing::ConnectedPeer;
using testing::ConnectionOf;
using testing::FailureOf;
using testing::Receive;
using testing::WaitForCount;
using testing::WaitMs;

// Fills this process's table of open files for as long as it lives: lowers the limit to just above
// the highest descriptor in use and opens /dev/null into every free place below it.
class FullDescriptorTable {
public:
    FullDescriptorTable()
    {
        // Sockets that wait to be deleted would free their places at any moment.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = HighestDescriptor() + 1;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            fillers_.push_back(fd);
    }
    ~FullDescriptorTable()
    {
        for (const int fd : fillers_)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }
    FullDescriptorTable(const FullDescriptorTable&) = delete;
    FullDescriptorTable& operator=(const FullDescriptorTable&) = delete;

    // Frees one place, for the next descriptor that is opened.
    void freeOne()
    {
        ::close(fillers_.back());
        fillers_.pop_back();
    }

private:
    static rlim_t HighestDescriptor()
    {
        rlim_t highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max<rlim_t>(highest, std::stoul(entry.path().filename().string()));
        return highest;
    }

    rlimit saved_{};
    std::vector<int> fillers_;
};

// A server listening on a port of the system's choice, with what it reports recorded.
class ListeningServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setPort(0);
        ASSERT_TRUE(server.setActive(true));
    }

    ServerSocket server;
    QSignalSpy accepted{&server, &ServerSocket::clientConnected};
    QSignalSpy errors{&server, &SocketComponent::errorOccurred};
};

TEST(ServerSocketTest, ListensStopsAndListensAgain)
{
    ServerSocket server;
    EXPECT_EQ(server.port(), 1000);
    server.setPort(0);
    EXPECT_TRUE(server.setActive(false));
    EXPECT_TRUE(server.setActive(true));
    const quint16 port = server.serverPort();
    ASSERT_NE(port, 0);
    // Listening again would have drawn a new port.
    EXPECT_TRUE(server.setActive(true));
    EXPECT_EQ(server.serverPort(), port);

    QSignalSpy accepted(&server, &ServerSocket::clientConnected);
    const auto peer = ConnectedPeer(port);
    ASSERT_TRUE(peer);
    ASSERT_TRUE(WaitForCount(accepted, 1));
    QSignalSpy peerClosed(peer.get(), &QTcpSocket::disconnected);
    EXPECT_TRUE(server.setActive(false));
    EXPECT_FALSE(server.isActive());
    EXPECT_EQ(server.serverPort(), 0);
    EXPECT_TRUE(peerClosed.wait(WaitMs));
    EXPECT_FALSE(ConnectedPeer(port));

    EXPECT_TRUE(server.setActive(true));
    const auto laterPeer = ConnectedPeer(server.serverPort());
    EXPECT_TRUE(laterPeer);
    EXPECT_TRUE(WaitForCount(accepted, 2));
}

TEST(ServerSocketTest, PortInUseIsReportedAndTheServerStaysInactive)
{
    ServerSocket first;
    first.setPort(0);
    ASSERT_TRUE(first.setActive(true));
    ServerSocket second;
    second.setPort(first.serverPort());
    QSignalSpy errors(&second, &SocketComponent::errorOccurred);
    EXPECT_FALSE(second.setActive(true));
    EXPECT_FALSE(second.isActive());
    ASSERT_EQ(errors.size(), 1);
    const SocketFailure failure = FailureOf(errors.at(0));
    EXPECT_EQ(failure.kind, SocketFailure::Kind::Listen);
    EXPECT_EQ(failure.port, first.serverPort());
    EXPECT_EQ(failure.error, QAbstractSocket::AddressInUseError);
}

struct ListenCase {
    QHostAddress listenOn;
    std::vector<QHostAddress> reaching;
    std::vector<QHostAddress> refused;
};

TEST(ServerSocketTest, ListenAddressDecidesWhichAddressesReachTheServer)
{
    const QHostAddress loopback(QStringLiteral("127.0.0.1"));
    const QHostAddress otherLoopback(QStringLiteral("127.0.0.2"));
    const QHostAddress loopbackIPv6(QStringLiteral("::1"));
    const std::vector<ListenCase> cases{
        {QHostAddress::Any, {loopback, otherLoopback, loopbackIPv6}, {}},
        {loopback, {loopback}, {otherLoopback, loopbackIPv6}},
        {loopbackIPv6, {loopbackIPv6}, {loopback}},
    };
    for (const auto& [listenOn, reaching, refused] : cases) {
        ServerSocket server;
        EXPECT_EQ(server.listenAddress(), QHostAddress(QHostAddress::Any));
        server.setListenAddress(listenOn);
        server.setPort(0);
        ASSERT_TRUE(server.setActive(true)) << listenOn.toString().toStdString();
        QSignalSpy accepted(&server, &ServerSocket::clientConnected);
        for (const QHostAddress& address : reaching) {
            EXPECT_TRUE(ConnectedPeer(server.serverPort(), address))
                << address.toString().toStdString() << " to " << listenOn.toString().toStdString();
        }
        for (const QHostAddress& address : refused) {
            EXPECT_FALSE(ConnectedPeer(server.serverPort(), address))
                << address.toString().toStdString() << " to " << listenOn.toString().toStdString();
        }
        EXPECT_TRUE(WaitForCount(accepted, static_cast<qsizetype>(reaching.size())));
    }
}

TEST(ServerSocketTest, AddressThatIsNotThisMachinesIsReported)
{
    // From a block kept for documentation, which no machine has.
    const QString address = QStringLiteral("192.0.2.1");
    ServerSocket server;
    server.setListenAddress(QHostAddress(address));
    server.setPort(0);
    QSignalSpy errors(&server, &SocketComponent::errorOccurred);
    EXPECT_FALSE(server.setActive(true));
    EXPECT_FALSE(server.isActive());
    ASSERT_EQ(errors.size(), 1);
    const SocketFailure failure = FailureOf(errors.at(0));
    EXPECT_EQ(failure.kind, SocketFailure::Kind::Listen);
    EXPECT_EQ(failure.address, QHostAddress(address));
    EXPECT_EQ(failure.error, QAbstractSocket::SocketAddressNotAvailableError);
}

TEST_F(ListeningServerTest, RunningOutOfDescriptorsIsReportedOnceAndAcceptingGoesOn)
{
    // A first client while descriptors are free, as in a match under way. It also makes every call
    // that is made below while none are, so that UndefinedBehaviorSanitizer has looked at their
    // types already: its first look at a type opens a pipe, and takes a failed pipe for a broken
    // object.
    const auto first = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitForCount(accepted, 1));
    std::unique_ptr<QTcpSocket> waiting;
    {
        FullDescriptorTable table;
        table.freeOne();  // for the peer's socket: none is left for the server to accept it with
        QEventLoop reported;
        QObject::connect(&server, &SocketComponent::errorOccurred, &reported, &QEventLoop::quit);
        QTimer::singleShot(WaitMs, &reported, &QEventLoop::quit);
        waiting = std::make_unique<QTcpSocket>();
        waiting->connectToHost(QHostAddress::LocalHost, server.serverPort());
        reported.exec();
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(accepted.size(), 1);
    const SocketFailure failure = FailureOf(errors.at(0));
    EXPECT_EQ(failure.kind, SocketFailure::Kind::Accept);
    EXPECT_EQ(failure.port, server.serverPort());
    EXPECT_EQ(failure.systemError, EMFILE);
    // With descriptors free again, the peer that waited is taken, and so is a new one.
    EXPECT_TRUE(WaitForCount(accepted, 2));
    const auto later = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(later);
    EXPECT_TRUE(WaitForCount(accepted, 3));
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ListeningServerTest, EachClientHasItsOwnConnectionForWhatItSends)
{
    QObject::connect(&server, &SocketComponent::textArrived,
                     [](const std::shared_ptr<SocketConnection>& connection, const QByteArray& bytes) {
                         connection->sendText(("echo " + bytes).toStdString());
                     });
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < 3; ++i) {
        peers.push_back(ConnectedPeer(server.serverPort()));
        ASSERT_TRUE(peers.back());
    }
    ASSERT_TRUE(WaitForCount(accepted, 3));
    EXPECT_NE(ConnectionOf(accepted.at(0)), ConnectionOf(accepted.at(1)));
    // Reports name an IPv4 partner as such, though the server listens on IPv6 as well.
    EXPECT_EQ(ConnectionOf(accepted.at(0))->peerName(), QStringLiteral("127.0.0.1"));

    const std::vector<QByteArray> sent{QByteArray("AIGOB   1    3"), QByteArray("\xB6\xC2\0\xFF", 4),
                                       QByteArray("INIT    6 \xA5\xD5")};
    for (std::size_t i = 0; i < peers.size(); ++i)
        peers[i]->write(sent[i]);
    for (std::size_t i = 0; i < peers.size(); ++i)
        EXPECT_EQ(Receive(*peers[i], sent[i].size() + 5), "echo " + sent[i]);
}

TEST_F(ListeningServerTest, NothingIsSentOrReportedOnceThePeerHasClosed)
{
    const auto peer = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(peer);
    ASSERT_TRUE(WaitForCount(accepted, 1));
    const auto connection = ConnectionOf(accepted.at(0));
    QSignalSpy closed(connection.get(), &SocketConnection::closed);
    peer->disconnectFromHost();
    ASSERT_TRUE(closed.wait(WaitMs));
    EXPECT_FALSE(connection->isOpen());
    connection->sendText("AIGOB   1    3");
    EXPECT_FALSE(errors.wait(200));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ListeningServerTest, HandlerKeepsItsConnectionWhileThePartnerClosesAndReadsWait)
{
    const auto closing = ConnectedPeer(server.serverPort());
    const auto waiting = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(closing && waiting);
    ASSERT_TRUE(WaitForCount(accepted, 2));
    accepted.clear();

    const QByteArray firstMove = "AIGOB   1    3";
    const QByteArray secondMove = "AIGOW   2    4";
    // Counted, not recorded: a record would keep the connection alive.
    int left = 0;
    QObject::connect(&server, &SocketComponent::partnerLeft, [&left] { ++left; });
    QEventLoop bothRead;
    std::vector<QByteArray> read;
    QPointer<SocketConnection> first;
    QObject::connect(&server, &SocketComponent::textArrived,
                     [&](const std::shared_ptr<SocketConnection>& connection, const QByteArray& bytes) {
                         read.push_back(bytes);
                         if (read.size() == 2) {
                             bothRead.quit();
                             return;
                         }
                         first = connection.get();
                         // Events run inside the handler, as in a computer's turn: the other
                         // peer's bytes arrive, and this peer goes away.
                         QSignalSpy nested(&server, &SocketComponent::textArrived);
                         waiting->write(secondMove);
                         EXPECT_FALSE(nested.wait(300));
                         QSignalSpy closed(connection.get(), &SocketConnection::closed);
                         closing->abort();
                         EXPECT_TRUE(closed.wait(WaitMs));
                         QCoreApplication::processEvents();
                         EXPECT_FALSE(first.isNull());
                         EXPECT_FALSE(connection->isOpen());
                         connection->sendText("AIGOB   1    3");
                     });
    QTimer::singleShot(WaitMs, &bothRead, [&] { bothRead.exit(1); });
    closing->write(firstMove);
    EXPECT_EQ(bothRead.exec(), 0);
    EXPECT_EQ(read, (std::vector<QByteArray>{firstMove, secondMove}));
    EXPECT_EQ(left, 1);
    // Let go once its handler has returned.
    EXPECT_TRUE(first.isNull());
}

TEST_F(ListeningServerTest, PartnerLeavingComesAfterItsLastBytesAndIsNoError)
{
    const auto peer = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(peer);
    ASSERT_TRUE(WaitForCount(accepted, 1));
    const auto connection = ConnectionOf(accepted.at(0));
    std::vector<QByteArray> events;
    QObject::connect(&server, &SocketComponent::textArrived,
                     [&](const std::shared_ptr<SocketConnection>&, const QByteArray& bytes) { events.push_back(bytes); });
    QSignalSpy left(&server, &SocketComponent::partnerLeft);
    QObject::connect(&server, &SocketComponent::partnerLeft, [&] { events.push_back("left"); });
    // Part of a move: what came is handed on, as it stands, before the leaving.
    peer->write("AIGOB   1");
    peer->disconnectFromHost();
    ASSERT_TRUE(WaitForCount(left, 1));
    EXPECT_EQ(ConnectionOf(left.at(0)), connection);
    EXPECT_EQ(events, (std::vector<QByteArray>{"AIGOB   1", "left"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ListeningServerTest, MessageThatCameBeforeTheCloseWhileAHandlerRanComesBeforeTheLeaving)
{
    const auto peer = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(peer);
    ASSERT_TRUE(WaitForCount(accepted, 1));
    const QByteArray lastMove = "AIGOW   2    4";
    std::vector<QByteArray> events;
    QEventLoop gone;
    QObject::connect(&server, &SocketComponent::partnerLeft, [&] {
        events.push_back("left");
        gone.quit();
    });
    QObject::connect(&server, &SocketComponent::textArrived,
                     [&](const std::shared_ptr<SocketConnection>& connection, const QByteArray& bytes) {
                         events.push_back(bytes);
                         if (bytes == lastMove)
                             return;
                         // The partner's last move and its close come while this handler lets
                         // events run.
                         QSignalSpy closed(connection.get(), &SocketConnection::closed);
                         peer->write(lastMove);
                         peer->disconnectFromHost();
                         EXPECT_TRUE(closed.wait(WaitMs));
                         QCoreApplication::processEvents();
                     });
    QTimer::singleShot(WaitMs, &gone, [&] { gone.exit(1); });
    peer->write("AIGOB   1    3");
    EXPECT_EQ(gone.exec(), 0);
    EXPECT_EQ(events, (std::vector<QByteArray>{"AIGOB   1    3", lastMove, "left"}));
}

}  // namespace
}  // namespace reversi
