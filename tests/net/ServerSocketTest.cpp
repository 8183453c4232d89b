#include "SocketTestKit.h"
#include "net/ServerSocket.h"
#include "net/SocketErrors.h"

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
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QString::number(first.serverPort()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("--port"))) << message.toStdString();
}

TEST(ServerSocketTest, LackOfPermissionNamesThePortOption)
{
    const QString message =
        socketerrors::ListenFailed(1000, QAbstractSocket::SocketAccessError, QStringLiteral("Permission denied"));
    for (const QString& part : {QStringLiteral("1000"), QStringLiteral("權限不足"), QStringLiteral("--port"),
                               QStringLiteral("Permission denied")})
        EXPECT_TRUE(message.contains(part)) << message.toStdString();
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
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QString::number(server.serverPort()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("連線太多"))) << message.toStdString();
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
                         waiting->write("second");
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
    closing->write("first");
    EXPECT_EQ(bothRead.exec(), 0);
    EXPECT_EQ(read, (std::vector<QByteArray>{"first", "second"}));
    // Let go once its handler has returned.
    EXPECT_TRUE(first.isNull());
}

}  // namespace
}  // namespace reversi
