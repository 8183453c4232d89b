/*
 * Checks the messages that SocketErrorText::describe makes from a socket failure. A table pairs
 * failures with fragments their text must contain, first in the Chinese the texts are written in,
 * then one failure is described again in English. Only the presence of fragments is tested, not
 * their order or the full sentence.
 */
#include "ui/SocketErrorText.h"
#include "ui/Translations.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace reversi {
namespace {

using Kind = SocketFailure::Kind;

struct WordingCase {
    SocketFailure failure;
    std::vector<QString> parts;
};

// A made-up system message, easy to recognise when it is carried into the text.
const QString Detail = QStringLiteral("the system's words");

// Each failure names what failed, where, and what helps, with the system's words after it.
TEST(SocketErrorTextTest, FailuresNameWhatFailedAndWhatHelps)
{
    // Listening on any address names the port alone, while a particular one such as ::1 is named
    // before its port. The Accept row has no socket error and is told by its errno, EMFILE. A row
    // that passes Detail without listing it makes no demand on it.
    const std::vector<WordingCase> cases{
        {{Kind::Listen, QHostAddress::Any, 1000, {}, {}, QAbstractSocket::SocketAccessError, 0, Detail},
         {"連接埠 1000 上", "權限不足", "--port", Detail}},
        {{Kind::Listen, QHostAddress::Any, 10000, {}, {}, QAbstractSocket::AddressInUseError, 0, Detail},
         {"連接埠 10000 上", "--port", Detail}},
        {{Kind::Listen, QHostAddress(QStringLiteral("::1")), 1000, {}, {}, QAbstractSocket::UnsupportedSocketOperationError,
          0, Detail},
         {"位址 ::1 的連接埠 1000 上", "IPv6", "--listen"}},
        {{Kind::Listen, QHostAddress(QStringLiteral("192.0.2.1")), 1000, {}, {},
          QAbstractSocket::SocketAddressNotAvailableError, 0, Detail},
         {"192.0.2.1", "不是這台電腦的位址", "--listen"}},
        {{Kind::Accept, {}, 1000, {}, {}, {}, EMFILE, {}}, {"連接埠 1000", "連線太多"}},
        {{Kind::EmptyHost, {}, 1000, {}, {}, {}, 0, {}}, {"對方主機IP"}},
        {{Kind::HostChangeRefused, {}, 1000, QStringLiteral("a.example"), QStringLiteral("b.example"), {}, 0, {}},
         {"a.example", "b.example"}},
        {{Kind::Connect, {}, 1000, QStringLiteral("nowhere"), {}, QAbstractSocket::HostNotFoundError, 0, Detail},
         {"找不到主機 nowhere", Detail}},
        {{Kind::Connect, {}, 1000, QStringLiteral("::1"), {}, QAbstractSocket::ConnectionRefusedError, 0, Detail},
         {"::1", "1000", "電腦對戰(Server)", Detail}},
        {{Kind::Connection, {}, 0, QStringLiteral("127.0.0.1"), {}, {}, 0, Detail}, {"127.0.0.1", Detail}},
    };
    for (const auto& [failure, parts] : cases) {
        const QString text = SocketErrorText::describe(failure);
        for (const QString& part : parts)
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
    }
}

TEST(SocketErrorTextTest, InEnglishToo)
{
    // Must exist before describe is called and stay alive meanwhile, as the language is switched
    // by this object.
    const Translations english(Language::English);
    // The same failure as the table's first row; the option name --port stays as it is in either
    // language.
    const QString text = SocketErrorText::describe(
        {Kind::Listen, QHostAddress::Any, 1000, {}, {}, QAbstractSocket::SocketAccessError, 0, Detail});
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot listen on port 1000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--port"))) << text.toStdString();
}

}  // namespace
}  // namespace reversi
