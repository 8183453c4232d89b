#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/Search.h"
#include "play/GamePlay.h"
#include "play/MatchHandler.h"
#include "net/MatchMessages.h"
#include "ui/Big5.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"
#include "engine/SearchObserver.h"

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// Partners that send what no copy of the program sends, and go away at bad moments. Whatever they
// do, the window shows what went wrong where there is something to show, leaves the board as the
// rules say, keeps its input and its listener, and answers the next good move.
namespace reversi {
namespace {

using testing::Bytes;
using testing::Receive;
using testing::WaitMs;

enum class Role { Server, Client };

// The board after the given 14-byte moves are played on `board`, whatever their letters.
std::string Played(BoardModel board, std::initializer_list<std::string_view> moves)
{
    for (const std::string_view move : moves)
        PlaceStone(board, move[4], ConvertNumber(CutField(move, MoveXField)),
                   ConvertNumber(CutField(move, MoveYField)));
    return FormatBoardText(board);
}

std::string Reply(const QByteArray& bytes) { return bytes.toStdString(); }

// A window in a match with a plain TCP partner that sends whatever a test gives it: as the
// server, the partner is its client; as the client, the partner is its server. Once started, the
// partner has played a move and had its answer.
class MatchWithPartner : public ::testing::Test {
protected:
    void start(Role role)
    {
        role_ = role;
        if (role == Role::Server)
            ASSERT_NE(program.startServer(), 0);
        else
            ASSERT_TRUE(fakeServer_.listen(QHostAddress::LocalHost, 0));
        connectPartner();
    }

    // A new partner: it connects to the server window, or the client window connects to it.
    // Then the partner plays its first move.
    void connectPartner()
    {
        if (role_ == Role::Server)
            ASSERT_NO_FATAL_FAILURE(connectToServerWindow());
        else
            ASSERT_NO_FATAL_FAILURE(connectClientWindow());
        ASSERT_NO_FATAL_FAILURE(expectMatchGoesOn());
    }

    // The partner plays a move and the window answers it; both stones stand on its board.
    void expectMatchGoesOn()
    {
        const BoardModel before = model();
        const std::string move = partnerMove();
        partner->write(Bytes(move));
        const QByteArray reply = Receive(*partner, 14);
        ASSERT_EQ(reply.size(), 14) << "no answer to " << move << " on " << FormatBoardText(before);
        EXPECT_EQ(reply.left(5), QByteArray("AIGO") + Opponent(partnerColour));
        EXPECT_EQ(board(), Played(before, {move, Reply(reply)}));
        EXPECT_FALSE(program.window.moveRunning());
        EXPECT_TRUE(program.driver.isEnabled("computerMoveButton"));
    }

    // Sends `bytes`, which make one message (or the part of one that the window hands on after
    // its wait), and waits until the window has read it, and so handled it.
    void deliver(const std::string& bytes)
    {
        QSignalSpy reads(component(), &SocketComponent::textArrived);
        partner->write(Bytes(bytes));
        ASSERT_TRUE(testing::WaitForCount(reads, 1));
    }

    // Sends `bytes`, however many messages they make, and waits until the window has read all
    // it will: until no message has come for longer than a part of one waits for its rest.
    void deliverAll(const std::string& bytes)
    {
        QSignalSpy reads(component(), &SocketComponent::textArrived);
        partner->write(Bytes(bytes));
        ASSERT_TRUE(testing::WaitForCount(reads, 1));
        for (qsizetype seen = 0; seen != reads.size();) {
            seen = reads.size();
            QTest::qWait(SocketConnection::PartWaitMs + 200);
        }
    }

    // The partner's move, chosen as the program would choose it: the partner plays well enough to
    // keep the match going. Where the search finds none, any empty cell.
    std::string partnerMove() const
    {
        BoardModel board = model();
        SearchObserver quiet;
        int x = -1;
        int y = -1;
        SearchMove(board, quiet, 1, partnerColour, x, y);
        for (int cell = 0; x < 0 && cell < board.CellCount; ++cell) {
            const int cellX = cell / board.BoardSize;
            const int cellY = cell % board.BoardSize;
            if (board.board.at(cellX, cellY) == Empty) {
                x = cellX;
                y = cellY;
            }
        }
        return MoveMessage(partnerColour, x, y);
    }

    // The caption shows the search's progress.
    bool computerThinks() const { return program.driver.caption().startsWith(QStringLiteral("電腦思考")); }
    const BoardModel& model() const { return program.window.game().board(); }
    std::string board() const { return program.board(); }
    const QStringList& errors() const { return program.platform.errors; }

    SocketComponent* component() const
    {
        if (role_ == Role::Server)
            return program.serverSocket();
        return program.clientSocket();
    }

    testing::Window program{1};
    std::unique_ptr<QTcpSocket> partner;
    // The window's end of the connection to the partner.
    std::shared_ptr<SocketConnection> windowEnd;
    char partnerColour = Black;

private:
    void connectToServerWindow()
    {
        QSignalSpy accepted(program.serverSocket(), &ServerSocket::clientConnected);
        const std::string side = ToBig5(program.driver.sideShown());
        partner = testing::ConnectedPeer(program.window.serverPort());
        ASSERT_TRUE(partner);
        ASSERT_TRUE(testing::WaitForCount(accepted, 1));
        windowEnd = testing::ConnectionOf(accepted.at(0));
        ASSERT_EQ(Receive(*partner, 12), Bytes(InitMessage(model().BoardSize, side)));
        partnerColour = side == BlackSideText ? White : Black;
    }

    void connectClientWindow()
    {
        program.startClient(fakeServer_.serverPort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return fakeServer_.hasPendingConnections(); }, WaitMs));
        partner.reset(fakeServer_.nextPendingConnection());
        partner->setParent(nullptr);
        const auto connected = [&] { return program.driver.caption() == QStringLiteral("連上Server"); };
        ASSERT_TRUE(QTest::qWaitFor(connected, WaitMs));
        QSignalSpy reads(program.clientSocket(), &SocketComponent::textArrived);
        partner->write(Bytes(InitMessage(6, WhiteSideText)));
        ASSERT_TRUE(Receive(*partner, 14).startsWith("AIGOB"));
        windowEnd = testing::ConnectionOf(reads.at(0));
        partnerColour = White;
    }

    Role role_ = Role::Server;
    QTcpServer fakeServer_;
};

std::string RoleName(Role role) { return role == Role::Server ? "Server" : "Client"; }

class PartnerTest : public MatchWithPartner, public ::testing::WithParamInterface<Role> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(BothRoles, PartnerTest, ::testing::Values(Role::Server, Role::Client),
                         [](const auto& info) { return RoleName(info.param); });

class ServerPartnerTest : public MatchWithPartner {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(Role::Server)); }
};

class ClientPartnerTest : public MatchWithPartner {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(Role::Client)); }
};

TEST_P(PartnerTest, MessageSplitOverTwoReadsIsJoinedAndAnswered)
{
    const BoardModel before = model();
    const std::string move = partnerMove();
    partner->write(Bytes(move.substr(0, 9)));
    partner->flush();
    QTest::qWait(300);
    partner->write(Bytes(move.substr(9)));
    const QByteArray reply = Receive(*partner, 14);
    ASSERT_EQ(reply.size(), 14);
    EXPECT_EQ(board(), Played(before, {move, Reply(reply)}));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    expectMatchGoesOn();
}

TEST_P(PartnerTest, PartOfAMessageIsHandledAfterASecondWithoutMore)
{
    const std::string before = board();
    deliver(partnerMove().substr(0, 9));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("'' is not a valid integer value")});
    expectMatchGoesOn();
}

TEST_P(PartnerTest, SecondMessageInTheSameReadIsLost)
{
    const BoardModel before = model();
    ASSERT_EQ(before.board.at(5, 5), Empty);
    const std::string move = partnerMove();
    partner->write(Bytes(move + MoveMessage(partnerColour, 5, 5)));
    const QByteArray reply = Receive(*partner, 14);
    ASSERT_EQ(reply.size(), 14);
    EXPECT_EQ(board(), Played(before, {move, Reply(reply)}));
    expectMatchGoesOn();
}

TEST_P(PartnerTest, SixtyFourKibibytesOfRandomBytesAreIgnored)
{
    std::mt19937 random(20240607);
    std::string noise(64 * 1024, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    const std::string before = board();
    deliverAll(noise);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    expectMatchGoesOn();
}

TEST_P(PartnerTest, MovesOffTheBoardOrUnreadableAreShownAndLeaveTheBoard)
{
    const std::string keyword = std::string(MoveKeyword) + partnerColour;
    const auto offBoard = [](int x, int y) {
        return QStringLiteral("對方傳來的棋步 (%1, %2) 不在 6 x 6 的棋盤上，已略過。請兩邊重新開始對戰。").arg(x).arg(y);
    };
    const struct {
        std::string text;
        QString error;
    } cases[] = {
        {MoveMessage(partnerColour, -1, 2), offBoard(-1, 2)},
        {MoveMessage(partnerColour, 2, -1), offBoard(2, -1)},
        {MoveMessage(partnerColour, 20, 1), offBoard(20, 1)},
        {MoveMessage(partnerColour, 1, 20), offBoard(1, 20)},
        {MoveMessage(partnerColour, 9999, 0), offBoard(9999, 0)},
        {MoveMessage(partnerColour, 0, 9999), offBoard(0, 9999)},
        {keyword + "  7x    1", QStringLiteral("'  7x' is not a valid integer value")},
        {keyword + "   1     ", QStringLiteral("'    ' is not a valid integer value")},
        {keyword + std::string("  \0" "7    1", 9),
         QStringLiteral("'  ") + QChar(0) + QStringLiteral("7' is not a valid integer value")},
        {keyword, QStringLiteral("'' is not a valid integer value")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = board();
        program.platform.errors.clear();
        deliver(c.text);
        EXPECT_EQ(errors(), QStringList{c.error});
        EXPECT_EQ(board(), before);
    }
    expectMatchGoesOn();
}

// A move whose letter is neither "B" nor "W", in each role: the letter goes on the board as it
// came (the blank is the code of an empty cell) and the move is answered.
class ForeignLetterTest : public MatchWithPartner, public ::testing::WithParamInterface<std::tuple<Role, char>> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(std::get<Role>(GetParam()))); }
};

std::string RoleAndLetterName(const ::testing::TestParamInfo<std::tuple<Role, char>>& info)
{
    const auto letter = static_cast<unsigned char>(std::get<char>(info.param));
    return RoleName(std::get<Role>(info.param)) + std::to_string(letter);
}

INSTANTIATE_TEST_SUITE_P(BothRoles, ForeignLetterTest,
                         ::testing::Combine(::testing::Values(Role::Server, Role::Client),
                                            ::testing::Values('Z', 'b', ' ', '\0', '\xFF')),
                         RoleAndLetterName);

TEST_P(ForeignLetterTest, GoesOnTheBoardAndIsAnswered)
{
    const BoardModel before = model();
    std::string move = partnerMove();
    move[4] = std::get<char>(GetParam());
    partner->write(Bytes(move));
    const QByteArray reply = Receive(*partner, 14);
    ASSERT_EQ(reply.size(), 14);
    EXPECT_EQ(reply.left(5), QByteArray("AIGO") + Opponent(partnerColour));
    EXPECT_EQ(board(), Played(before, {move, Reply(reply)}));
    EXPECT_TRUE(errors().isEmpty());
    expectMatchGoesOn();
}

TEST_P(PartnerTest, PartnerThatLeavesWhileTheComputerThinksIsNotReported)
{
    bool left = false;
    const auto connection = QObject::connect(&program.window.gamePlay(), &GamePlay::thinkingStarted, [&] {
        left = true;
        partner->abort();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !windowEnd->isOpen(); }, WaitMs));
    });
    const std::string move = partnerMove();
    partner->write(Bytes(move));
    ASSERT_TRUE(QTest::qWaitFor([&] { return left; }, WaitMs));
    ASSERT_TRUE(program.driver.waitIdle());
    QObject::disconnect(connection);
    EXPECT_EQ(model().board.at(ConvertNumber(CutField(move, MoveXField)), ConvertNumber(CutField(move, MoveYField))),
              partnerColour);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(connectPartner());
    expectMatchGoesOn();
}

TEST_F(ClientPartnerTest, InitMessageInTheMiddleStartsANewBoardAndTheClientOpensAgain)
{
    partner->write(Bytes(InitMessage(8, BlackSideText)));
    const QByteArray reply = Receive(*partner, 14);
    ASSERT_TRUE(reply.startsWith("AIGOW")) << reply.toStdString();
    BoardModel start;
    start.ResetBoard(8);
    start.InitDirections();
    EXPECT_EQ(board(), Played(start, {Reply(reply)}));
    EXPECT_EQ(program.driver.control<QSpinBox>("boardSizeBox")->value(), 8);
    partnerColour = Black;
    expectMatchGoesOn();
}

TEST_F(ServerPartnerTest, InitMessageInTheMiddleIsIgnored)
{
    const std::string before = board();
    deliver(InitMessage(8, BlackSideText));
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(errors().isEmpty());
    expectMatchGoesOn();
}

TEST_F(ServerPartnerTest, HundredClientsConnectingDuringAMoveEachGetTheirInitMessage)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // The move lasts while the clients connect.
    program.window.gamePlay().setFlashPause(100);
    const auto connection = QObject::connect(&program.window.gamePlay(), &GamePlay::thinkingStarted, [&] {
        for (int i = 0; i < 100; ++i) {
            clients.push_back(std::make_unique<QTcpSocket>());
            clients.back()->connectToHost(QHostAddress::LocalHost, program.window.serverPort());
        }
    });
    const BoardModel before = model();
    const std::string move = partnerMove();
    partner->write(Bytes(move));
    const QByteArray reply = Receive(*partner, 14);
    QObject::disconnect(connection);
    ASSERT_EQ(reply.size(), 14);
    ASSERT_EQ(clients.size(), 100u);
    EXPECT_EQ(board(), Played(before, {move, Reply(reply)}));
    // Held until the move had ended: they carry the side to move after it.
    const QByteArray init = Bytes(InitMessage(6, ToBig5(program.driver.sideShown())));
    for (const auto& client : clients)
        EXPECT_EQ(Receive(*client, init.size()), init);
    expectMatchGoesOn();
}

TEST_F(ServerPartnerTest, FloodOfErrorsFillsOneBoxAndTheWindowStaysUsable)
{
    program.platform.showErrorBox = true;
    for (int x = 100; x < 200; ++x)
        ASSERT_NO_FATAL_FAILURE(deliver(MoveMessage(partnerColour, x, 0)));
    const quint16 deadPort = testing::DeadPort();
    for (int attempt = 1; attempt <= 5; ++attempt) {
        program.startClient(deadPort);
        ASSERT_TRUE(QTest::qWaitFor([&] { return errors().size() == 100 + attempt; }, WaitMs));
    }
    const QList<QMessageBox*> boxes = program.window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->isVisible());
    EXPECT_EQ(boxes.front()->text(), errors().mid(errors().size() - 8).join(QStringLiteral("\n\n")));
    EXPECT_TRUE(program.driver.isEnabled("serverButton"));
    EXPECT_TRUE(program.serverSocket()->isActive());
    boxes.front()->close();
    expectMatchGoesOn();
}

TEST_F(MatchWithPartner, FailedClientAttemptsAreShownAndANewOneWorks)
{
    const quint16 deadPort = testing::DeadPort();
    const struct {
        QString host;
        QStringList named;
    } cases[] = {
        {QStringLiteral("127.0.0.1"), {QStringLiteral("127.0.0.1"), QString::number(deadPort)}},
        // An empty label: the lookup fails on this machine, without asking a name server.
        {QStringLiteral("no-such-host..invalid"), {QStringLiteral("no-such-host..invalid"), QStringLiteral("找不到主機")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        program.platform.errors.clear();
        program.startClient(deadPort, c.host);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !errors().isEmpty(); }, WaitMs));
        EXPECT_EQ(errors().size(), 1);
        for (const QString& part : c.named)
            EXPECT_TRUE(errors().front().contains(part)) << errors().front().toStdString();
        EXPECT_FALSE(program.clientSocket()->isActive());
        EXPECT_TRUE(program.driver.isEnabled("clientButton"));
    }
    ASSERT_NO_FATAL_FAILURE(start(Role::Client));
    expectMatchGoesOn();
}

}  // namespace
}  // namespace reversi
