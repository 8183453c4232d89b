#include "SocketTestKit.h"
#include "net/MatchMessages.h"
#include "net/ServerSocket.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::ConnectedPeer;
using testing::WaitForCount;

// A server listening on a port of the system's choice, with the texts it delivers recorded.
class SplitMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setPort(0);
        ASSERT_TRUE(server.setActive(true));
    }

    std::vector<QByteArray> delivered() const
    {
        std::vector<QByteArray> texts;
        for (const QList<QVariant>& arguments : arrived)
            texts.push_back(arguments.at(1).toByteArray());
        return texts;
    }

    ServerSocket server;
    QSignalSpy arrived{&server, &SocketComponent::textArrived};
};

struct SplitCase {
    std::string name;
    std::vector<QByteArray> pieces;
    int pauseMs;
    std::vector<QByteArray> texts;
};

std::vector<QByteArray> ByteByByte(const std::string& text)
{
    std::vector<QByteArray> bytes;
    for (const char byte : text)
        bytes.emplace_back(1, byte);
    return bytes;
}

TEST_F(SplitMessagesTest, PiecesAreDeliveredAsTheWholeMessage)
{
    const QByteArray move = "AIGOB   1    3";
    const std::vector<SplitCase> cases{
        {"a move in two writes apart", {"AIGOB   1", "    3"}, 400, {move}},
        {"a keyword split in two", {"AI", "GOB   1    3"}, 200, {move}},
        {"an init split", {"INIT    6 \xA5", "\xD5"}, 200, {"INIT    6 \xA5\xD5"}},
        // 1.4 seconds in all: each byte starts the wait for the rest anew.
        {"one byte per write", ByteByByte(MoveMessage('W', 0, 19)), 100, {"AIGOW   0   19"}},
        {"a split move with junk behind it, then the next move",
         {"AIGOB   1  ", "  3 junk", "AIGOW   2    4"}, 200, {move, "AIGOW   2    4"}},
    };
    for (const auto& [name, pieces, pauseMs, texts] : cases) {
        arrived.clear();
        const auto peer = ConnectedPeer(server.serverPort());
        ASSERT_TRUE(peer) << name;
        for (const QByteArray& piece : pieces) {
            peer->write(piece);
            peer->flush();
            QTest::qWait(pauseMs);
        }
        EXPECT_TRUE(WaitForCount(arrived, static_cast<qsizetype>(texts.size()))) << name;
        EXPECT_EQ(delivered(), texts) << name;
    }
}

TEST_F(SplitMessagesTest, ShortInitIsDeliveredAsItStandsOnceASecondPassesWithoutBytes)
{
    const auto peer = ConnectedPeer(server.serverPort());
    ASSERT_TRUE(peer);
    QElapsedTimer sinceSent;
    sinceSent.start();
    // A typed side text of one byte: two bytes short of a whole init.
    peer->write("INIT    6 x");
    ASSERT_TRUE(WaitForCount(arrived, 1));
    // A precise timer fires no earlier than asked; the slack is the clock's.
    EXPECT_GE(sinceSent.elapsed(), SocketConnection::PartWaitMs - 10);
    EXPECT_EQ(delivered(), std::vector<QByteArray>{"INIT    6 x"});
}

}  // namespace
}  // namespace reversi
