#include "board/Rules.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <random>

// Many matches in a row between a server window and a client window of this process, over real
// sockets on loopback: REVERSI_SOAK_MATCHES of them (100 unless set), of random sizes 4..8 and
// depths 0..2 from a fixed seed. Two windows in one process rather than two headless copies of the
// program: here both boards can be compared cell by cell and every read counted, where a process
// shows only its captions (HeadlessMatchTest covers two processes).
namespace reversi {
namespace {

using testing::Window;

int MatchCount()
{
    const char* count = std::getenv("REVERSI_SOAK_MATCHES");
    return count ? std::atoi(count) : 100;
}

// The stones on the square in play.
int Stones(const BoardModel& model)
{
    int stones = 0;
    for (int x = 0; x < model.BoardSize; ++x) {
        for (int y = 0; y < model.BoardSize; ++y)
            stones += model.board.at(x, y) == Black || model.board.at(x, y) == White;
    }
    return stones;
}

// Runs the event loop until `done` holds, looking whenever the loop is idle: unlike
// QTest::qWaitFor, it takes no pause between looks, and a match takes a few hundred of them.
bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(0);
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

// Every read held exactly one message: an InitMessage first at the client, moves otherwise.
void ExpectOneMessageARead(const QSignalSpy& reads, bool initFirst)
{
    for (qsizetype i = 0; i < reads.size(); ++i) {
        const QByteArray bytes = reads.at(i).at(1).toByteArray();
        if (initFirst && i == 0)
            EXPECT_TRUE(bytes.size() == 12 && bytes.startsWith("INIT")) << bytes.toStdString();
        else
            EXPECT_TRUE(bytes.size() == 14 && bytes.startsWith("AIGO")) << bytes.toStdString();
    }
}

TEST(SoakTest, MatchesInARowEndWithEqualBoardsAndNoMessageLost)
{
    std::mt19937 random(20240607);
    std::uniform_int_distribution size(4, 8);
    std::uniform_int_distribution depth(0, 2);
    Window server(0);
    Window client(0);
    QSignalSpy serverReads(server.serverSocket(), &SocketComponent::textArrived);
    QSignalSpy clientReads(client.clientSocket(), &SocketComponent::textArrived);
    // Nothing is under way once both windows are idle with equal boards: a sender has played its
    // move before the partner reads it.
    const auto ended = [&] {
        return !clientReads.isEmpty() && !server.window.moveRunning() && !client.window.moveRunning() &&
               server.board() == client.board();
    };

    const int matches = MatchCount();
    for (int match = 0; match < matches; ++match) {
        server.driver.setSize(size(random));
        server.driver.setDepth(depth(random));
        client.driver.setDepth(depth(random));
        SCOPED_TRACE(::testing::Message() << "match " << match << ": size " << server.driver.control<QSpinBox>("boardSizeBox")->value()
                                          << ", depths " << server.driver.control<QSpinBox>("depthBox")->value() << " and "
                                          << client.driver.control<QSpinBox>("depthBox")->value());
        // The server button ends the last match's connection; the client button starts the next.
        const quint16 port = server.startServer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.clientSocket()->isActive(); }, testing::WaitMs));
        serverReads.clear();
        clientReads.clear();
        client.startClient(port);

        ASSERT_TRUE(RunUntil(ended, 4 * testing::WaitMs)) << server.board() << "\n" << client.board();
        const BoardModel& board = server.window.game().board();
        if (BoardResult(board) != Undecided) {
            EXPECT_TRUE(testing::Results.contains(server.driver.caption()));
            EXPECT_EQ(client.driver.caption(), server.driver.caption());
        }
        // Every move put one stone down and went over as one read.
        EXPECT_EQ(Stones(board) - 4, serverReads.size() + clientReads.size() - 1);
        ExpectOneMessageARead(serverReads, false);
        ExpectOneMessageARead(clientReads, true);
        EXPECT_TRUE(server.platform.errors.isEmpty()) << server.platform.errors.join('\n').toStdString();
        EXPECT_TRUE(client.platform.errors.isEmpty()) << client.platform.errors.join('\n').toStdString();
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace reversi
