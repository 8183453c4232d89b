/*
 * Runs the built program as separate processes without a window and checks them from outside:
 * their standard output and error, the bytes they exchange and the record files they write.
 * HeadlessProgram wraps one process; a match starts the server, waits for a caption from it and
 * then starts the client, which needs something to connect to. RecordingRelay can sit between the
 * two and keep the bytes of each direction. Waits go through QTest::qWaitFor, which runs the event
 * loop that delivers process output and relayed bytes.
 */
#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace reversi {
namespace {

using testing::Results;

// Compared with whole lines by waitForCaption, so it must equal the server's caption exactly.
const QString ServerReady = QStringLiteral("電腦對戰(Server)準備好了");

// One headless copy of the program, its captions collected line by line. It speaks Chinese
// unless the arguments choose another language.
class HeadlessProgram {
public:
    explicit HeadlessProgram(const QStringList& arguments)
    {
        // REVERSI_PROGRAM has to be a string literal set at compile time, because QStringLiteral
        // is applied to it.
        process_.setProgram(QStringLiteral(REVERSI_PROGRAM));
        // The default language comes first, so a --lang among the caller's arguments follows it
        // and wins; PlayMatchIn relies on that.
        process_.setArguments(QStringList{QStringLiteral("--headless"), QStringLiteral("--lang"),
                                          QStringLiteral("zh_TW")} +
                              arguments);
        // Does not wait for the program to come up; tests wait for its captions, errors or files
        // instead.
        process_.start();
    }

    ~HeadlessProgram()
    {
        // Ends the program wherever it is, then waits so that QProcess is not destroyed while its
        // process still runs. The test of a stopped run uses this as its way to interrupt a match.
        process_.kill();
        process_.waitForFinished();
    }

    QStringList captions()
    {
        // Reading empties the process's buffer, so the text is gathered in output_ and split
        // afresh on each call. Skipping empty parts drops the piece after the final newline, which
        // leaves the latest caption as the last element.
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Returns what has arrived since the previous call and keeps nothing, so a caller waiting for
    // a text must join the pieces itself.
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

    bool waitForCaption(const QString& caption)
    {
        return QTest::qWaitFor([&] { return captions().contains(caption); }, testing::WaitMs);
    }

    // Looks at the latest caption alone, so a line printed after the result would make this false
    // again. The default list suits programs left in zh_TW; matches in other languages pass their
    // own.
    bool ended(const QStringList& results = Results)
    {
        const QStringList lines = captions();
        return !lines.isEmpty() && results.contains(lines.back());
    }

private:
    QProcess process_;
    QString output_;
};

TEST(HeadlessMatchTest, TwoCopiesPlayAMatchOverLoopback)
{
    const QString port = QString::number(testing::DeadPort());
    // The size is given to the server alone; the client gets it in the server's opening message.
    HeadlessProgram server({QStringLiteral("--server"), QStringLiteral("--port"), port, QStringLiteral("--size"),
                            QStringLiteral("6"), QStringLiteral("--depth"), QStringLiteral("1")});
    ASSERT_TRUE(server.waitForCaption(ServerReady));
    HeadlessProgram client({QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port,
                            QStringLiteral("--depth"), QStringLiteral("2"), QStringLiteral("--verbose")});
    // Both programs must reach a result before their last captions can be compared. The texts
    // streamed after it show how far each came if time runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.ended() && client.ended(); }, 6 * testing::WaitMs))
        << server.captions().join(' ').toStdString() << "\n"
        << client.captions().join(' ').toStdString() << "\n"
        << server.errors().toStdString() << client.errors().toStdString();
    EXPECT_EQ(server.captions().back(), client.captions().back());
    EXPECT_TRUE(client.captions().contains(QStringLiteral("連上Server")));
    EXPECT_TRUE(server.captions().contains(QStringLiteral("Client連上")));
    // Each says first what it is about to do; only the verbose one shows the computer thinking.
    EXPECT_EQ(server.captions().front(),
              QStringLiteral("無視窗模式：Server，在 %1 上等待連線；棋盤 6 x 6，思考層數 1，連接埠 %2")
                  .arg(QHostAddress(QHostAddress::Any).toString(), port));
    EXPECT_TRUE(client.captions().front().startsWith(QStringLiteral("無視窗模式：Client，連到 127.0.0.1")));
    const auto thinking = [](const QString& caption) { return caption.startsWith(QStringLiteral("電腦思考")); };
    EXPECT_TRUE(std::ranges::none_of(server.captions(), thinking));
    EXPECT_TRUE(std::ranges::any_of(client.captions(), thinking));
}

// Passes a match's bytes between a client and a server and keeps what went each way.
class RecordingRelay {
public:
    explicit RecordingRelay(quint16 serverPort) : serverPort_(serverPort)
    {
        // Port 0 lets the system pick a free port, which port() then reports for the client's
        // command line.
        listener_.listen(QHostAddress::LocalHost, 0);
        // The lambda keeps this pointer, so the relay must stay where it was built.
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] { relay(); });
    }

    quint16 port() const { return listener_.serverPort(); }

    QByteArray toClient;
    QByteArray toServer;

private:
    void relay()
    {
        // Holds one client at a time: a second connection would replace the first.
        client_.reset(listener_.nextPendingConnection());
        // The socket comes as a child of the listener; clearing the parent leaves client_ as its
        // one owner.
        client_->setParent(nullptr);
        server_ = std::make_unique<QTcpSocket>();
        // Connecting finishes later in the event loop. Client bytes that arrive before then are
        // buffered by the socket and sent once it is connected.
        server_->connectToHost(QHostAddress::LocalHost, serverPort_);
        QObject::connect(client_.get(), &QTcpSocket::readyRead, [this] { pass(*client_, *server_, toServer); });
        QObject::connect(server_.get(), &QTcpSocket::readyRead, [this] { pass(*server_, *client_, toClient); });
    }

    static void pass(QTcpSocket& from, QTcpSocket& to, QByteArray& record)
    {
        // Takes whatever has arrived, which may be part of a message or several. The record is a
        // plain stream, so the split does not affect later comparisons.
        const QByteArray bytes = from.readAll();
        record += bytes;
        to.write(bytes);
    }

    quint16 serverPort_;
    QTcpServer listener_;
    std::unique_ptr<QTcpSocket> client_;
    std::unique_ptr<QTcpSocket> server_;
};

struct MatchBytes {
    QByteArray toClient;
    QByteArray toServer;
};

// A whole match between a server and a client speaking the given languages, through a relay.
MatchBytes PlayMatchIn(const QString& serverLanguage, const QString& clientLanguage)
{
    // Three results in five languages, since the two copies may word the same result differently.
    const QStringList results{QStringLiteral("黑勝"),     QStringLiteral("白勝"),       QStringLiteral("平手"),
                              QStringLiteral("Black wins"), QStringLiteral("White wins"), QStringLiteral("Draw"),
                              QStringLiteral("黒の勝ち"),   QStringLiteral("白の勝ち"),   QStringLiteral("引き分け"),
                              QStringLiteral("黑胜"),       QStringLiteral("白胜"),       QStringLiteral("平局"),
                              QStringLiteral("흑 승"),      QStringLiteral("백 승"),      QStringLiteral("무승부")};
    const QString port = QString::number(testing::DeadPort());
    HeadlessProgram server({QStringLiteral("--lang"), serverLanguage, QStringLiteral("--server"),
                            QStringLiteral("--port"), port, QStringLiteral("--size"), QStringLiteral("6"),
                            QStringLiteral("--depth"), QStringLiteral("1")});
    // Any caption will do, because ServerReady is the zh_TW text and this server may speak another
    // language. EXPECT is used as GoogleTest's fatal assertions need a function returning void.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.captions().isEmpty(); }, testing::WaitMs));
    RecordingRelay relay(port.toUShort());
    HeadlessProgram client({QStringLiteral("--lang"), clientLanguage, QStringLiteral("--client"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(relay.port()),
                            QStringLiteral("--depth"), QStringLiteral("2")});
    // The relay lives in this process and forwards bytes while this wait runs the event loop; a
    // blocking wait would stall the match.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.ended(results) && client.ended(results); },
                                6 * testing::WaitMs))
        << server.captions().join(' ').toStdString() << "\n"
        << client.captions().join(' ').toStdString();
    // Copied out, because the relay is destroyed on return.
    return {relay.toClient, relay.toServer};
}

// Every language plays the server and the client once, against a copy of another language.
TEST(HeadlessMatchTest, TheWireCarriesTheSameBytesWhateverLanguageTheCopiesSpeak)
{
    // The yardstick for the other matches. Comparing with it works because size and depths are
    // fixed and the computer is expected to choose the same moves each time.
    const MatchBytes chinese = PlayMatchIn(QStringLiteral("zh_TW"), QStringLiteral("zh_TW"));
    // The prefix is 12 bytes: INIT, four spaces, the size 6, a space and two bytes of text, which
    // must not vary with the language.
    ASSERT_TRUE(chinese.toClient.startsWith(QByteArray("INIT    6 \xA5\xD5"))) << chinese.toClient.toStdString();
    // More than 70 bytes, five times the 14-byte message sent in the last test, so that two nearly
    // empty recordings cannot pass as equal.
    ASSERT_GT(chinese.toServer.size(), 14 * 5);
    const struct {
        const char* server;
        const char* client;
    } cases[] = {{"en", "zh_TW"}, {"zh_TW", "en"}, {"ja", "ko"}, {"ko", "zh_CN"}, {"zh_CN", "ja"}};
    for (const auto& c : cases) {
        const MatchBytes match = PlayMatchIn(QString::fromUtf8(c.server), QString::fromUtf8(c.client));
        EXPECT_EQ(match.toClient, chinese.toClient) << c.server << " to " << c.client;
        EXPECT_EQ(match.toServer, chinese.toServer) << c.client << " to " << c.server;
    }
}

// The game of the first record in `path`; no game when the file is missing or does not read.
std::optional<Game> RecordedGame(const QString& path)
{
    // Tests poll this while another process may not have written the file yet, so a record error
    // means "not yet" and does not end the test.
    try {
        return ReadGgfFile(path.toStdString()).game;
    } catch (const GameRecordError&) {
        return std::nullopt;
    }
}

TEST(HeadlessMatchTest, BothCopiesRecordTheMatchAsItWasPlayed)
{
    // Declared before the programs, so they are killed before the folder and the records in it are
    // removed.
    const QTemporaryDir folder;
    const QString serverFile = folder.filePath(QStringLiteral("server.ggf"));
    const QString clientFile = folder.filePath(QStringLiteral("client.ggf"));
    const QString port = QString::number(testing::DeadPort());
    HeadlessProgram server({QStringLiteral("--server"), QStringLiteral("--port"), port, QStringLiteral("--size"),
                            QStringLiteral("6"), QStringLiteral("--depth"), QStringLiteral("1"),
                            QStringLiteral("--record"), serverFile});
    ASSERT_TRUE(server.waitForCaption(ServerReady));
    HeadlessProgram client({QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port,
                            QStringLiteral("--depth"), QStringLiteral("2"), QStringLiteral("--record"), clientFile});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.ended() && client.ended(); }, 6 * testing::WaitMs));
    const std::optional<Game> atServer = RecordedGame(serverFile);
    const std::optional<Game> atClient = RecordedGame(clientFile);
    ASSERT_TRUE(atServer && atClient);
    // Compares the cells alone, not the whole board model.
    EXPECT_EQ(atServer->board().board, atClient->board().board);
    EXPECT_EQ(atServer->moves().size(), atClient->moves().size());
    EXPECT_NE(BoardResult(atServer->board()), Undecided);
    const RecordTags tags = ReadGgfFile(clientFile.toStdString()).tags;
    // The client's computer played Black at its own depth of 2; the partner is recorded by the
    // address the client connected to.
    EXPECT_EQ(tags.black, "電腦，深度 2");
    EXPECT_EQ(tags.white, "127.0.0.1");
}

TEST(HeadlessMatchTest, ARunStoppedInTheMiddleOfAMatchLeavesARecordThatReads)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("run.ggf"));
    const QString port = QString::number(testing::DeadPort());
    // A 12 x 12 board has 144 - 4 = 140 cells to fill, so at 20 moves the match is far from its
    // end.
    HeadlessProgram server({QStringLiteral("--server"), QStringLiteral("--port"), port, QStringLiteral("--size"),
                            QStringLiteral("12"), QStringLiteral("--depth"), QStringLiteral("3")});
    ASSERT_TRUE(server.waitForCaption(ServerReady));
    // Held by pointer so that the client can be destroyed in mid-match while the server runs on.
    auto client = std::make_unique<HeadlessProgram>(
        QStringList{QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port,
                    QStringLiteral("--depth"), QStringLiteral("3"), QStringLiteral("--record"), file});
    const auto movesRecorded = [&] {
        const std::optional<Game> game = RecordedGame(file);
        // A file that is missing or does not read counts as no moves, which keeps the wait going.
        return game ? game->moves().size() : 0u;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return movesRecorded() >= 20; }, 6 * testing::WaitMs));
    client.reset();  // killed at once, wherever it was
    const std::optional<Game> game = RecordedGame(file);
    ASSERT_TRUE(game);
    // More moves may have been recorded between the last poll and the kill, so 20 is a lower
    // bound.
    EXPECT_GE(game->moves().size(), 20u);
    EXPECT_EQ(BoardResult(game->board()), Undecided) << "stopped before the end";
}

TEST(HeadlessMatchTest, AGameNamedOnTheCommandLineIsOpened)
{
    const QTemporaryDir folder;
    const Game saved = ReadMoveLine("e3f5", 8);
    const QString opened = folder.filePath(QStringLiteral("saved.ggf"));
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteGgf(saved, {})));
    // Closing flushes the bytes, so the program started below finds the whole game.
    file.close();
    const QString record = folder.filePath(QStringLiteral("record.ggf"));
    // Neither --server nor --client is given: the file name alone must open the game, and the
    // record shows which game the program holds.
    HeadlessProgram program({opened, QStringLiteral("--record"), record});
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecordedGame(record).has_value(); }, testing::WaitMs))
        << program.errors().toStdString();
    EXPECT_EQ(RecordedGame(record)->board(), saved.board());
}

TEST(HeadlessMatchTest, ErrorsGoToStandardError)
{
    HeadlessProgram client({QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                            QString::number(testing::DeadPort())});
    QString errors;
    // errors() gives new text alone, so the pieces are added up until the address appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (errors += client.errors()).contains(QStringLiteral("127.0.0.1")); },
                                testing::WaitMs))
        << errors.toStdString();
}

TEST(HeadlessMatchTest, ErrorLineKeepsEveryByteOfAPartnersField)
{
    const quint16 port = testing::DeadPort();
    HeadlessProgram server({QStringLiteral("--server"), QStringLiteral("--port"), QString::number(port)});
    ASSERT_TRUE(server.waitForCaption(ServerReady));
    const auto partner = testing::ConnectedPeer(port);
    ASSERT_TRUE(partner);
    // Takes in the server's opening message, 12 bytes as in the match above, before answering it.
    ASSERT_EQ(testing::Receive(*partner, 12).size(), 12);
    // The length is explicit because the text contains a NUL. The literal is split after \0 since
    // \07 would be read as one octal escape. Counted out: 5 letters, 2 spaces, NUL, 7, 4 spaces
    // and 3 make 14.
    partner->write(QByteArray("AIGOB  \0" "7    3", 14));
    // The quoted field is bytes 6 to 9 of the message: two spaces, NUL and 7. A NUL that cut the
    // line short or was dropped on the way would make the search fail.
    const QString expected = QStringLiteral("'  ") + QChar(0) + QStringLiteral("7' is not a valid integer value\n");
    QString errors;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (errors += server.errors()).contains(expected); }, testing::WaitMs))
        << errors.toStdString();
}

}  // namespace
}  // namespace reversi
