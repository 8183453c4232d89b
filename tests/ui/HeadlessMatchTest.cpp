#include "MatchWindow.h"
#include "SocketTestKit.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace reversi {
namespace {

using testing::Results;

const QString ServerReady = QStringLiteral("電腦對戰(Server)準備好了");

// One headless copy of the program, its captions collected line by line.
class HeadlessProgram {
public:
    explicit HeadlessProgram(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral(REVERSI_PROGRAM));
        process_.setArguments(QStringList{QStringLiteral("--headless")} + arguments);
        process_.start();
    }

    ~HeadlessProgram()
    {
        process_.kill();
        process_.waitForFinished();
    }

    QStringList captions()
    {
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

    bool waitForCaption(const QString& caption)
    {
        return QTest::qWaitFor([&] { return captions().contains(caption); }, testing::WaitMs);
    }

    bool ended()
    {
        const QStringList lines = captions();
        return !lines.isEmpty() && Results.contains(lines.back());
    }

private:
    QProcess process_;
    QString output_;
};

TEST(HeadlessMatchTest, TwoCopiesPlayAMatchOverLoopback)
{
    const QString port = QString::number(testing::DeadPort());
    HeadlessProgram server({QStringLiteral("--server"), QStringLiteral("--port"), port, QStringLiteral("--size"),
                            QStringLiteral("6"), QStringLiteral("--depth"), QStringLiteral("1")});
    ASSERT_TRUE(server.waitForCaption(ServerReady));
    HeadlessProgram client({QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port,
                            QStringLiteral("--depth"), QStringLiteral("2")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.ended() && client.ended(); }, 6 * testing::WaitMs))
        << server.captions().join(' ').toStdString() << "\n"
        << client.captions().join(' ').toStdString() << "\n"
        << server.errors().toStdString() << client.errors().toStdString();
    EXPECT_EQ(server.captions().back(), client.captions().back());
    EXPECT_TRUE(client.captions().contains(QStringLiteral("連上Server")));
    EXPECT_TRUE(server.captions().contains(QStringLiteral("Client連上")));
}

TEST(HeadlessMatchTest, ErrorsGoToStandardError)
{
    HeadlessProgram client({QStringLiteral("--client"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                            QString::number(testing::DeadPort())});
    QString errors;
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
    ASSERT_EQ(testing::Receive(*partner, 12).size(), 12);
    partner->write(QByteArray("AIGOB  \0" "7    3", 14));
    const QString expected = QStringLiteral("'  ") + QChar(0) + QStringLiteral("7' is not a valid integer value\n");
    QString errors;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (errors += server.errors()).contains(expected); }, testing::WaitMs))
        << errors.toStdString();
}

}  // namespace
}  // namespace reversi
