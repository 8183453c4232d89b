/*
 * Hands argument lists to ParseProgramOptions and checks the three ways it can end: options filled
 * in, no options with exit code 2 and a message naming the problem, or no options with exit code 0
 * for help and version. All the tests go through Parse, which adds the program's name and passes
 * on the message and code when asked. No window or socket is opened.
 */
#include "support/OptionLimits.h"
#include "ui/ProgramOptions.h"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// The list must start with the program's name, as on a real command line. The code starts at -1
// and is copied out whether or not options come back, so a code the parser never set can be told
// from 0 and 2.
std::optional<ProgramOptions> Parse(QStringList arguments, QString* message = nullptr, int* exitCode = nullptr)
{
    arguments.prepend(QStringLiteral("reversi"));
    QString text;
    int code = -1;
    auto options = ParseProgramOptions(arguments, text, code);
    if (message)
        *message = text;
    if (exitCode)
        *exitCode = code;
    return options;
}

// Port, size, depth and language stay empty when not given, so the caller can tell "not given"
// from a value and keep its own default.
TEST(ProgramOptionsTest, NoOptionsOpenTheWindowOnTheDefaultPort)
{
    const auto options = Parse({});
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->role, ProgramOptions::Role::None);
    EXPECT_FALSE(options->port);
    EXPECT_EQ(options->listenAddress, QHostAddress(QHostAddress::Any));
    EXPECT_FALSE(options->size);
    EXPECT_FALSE(options->depth);
    EXPECT_FALSE(options->language);
    EXPECT_TRUE(options->gameFile.isEmpty());
    EXPECT_TRUE(options->recordFile.isEmpty());
}

// The bare word is the game to open, while the word after --record belongs to that option and is
// not taken for a second game. Headless without a role is accepted.
TEST(ProgramOptionsTest, AGameToOpenAndAFileToRecordIn)
{
    const auto options = Parse({"saved.ggf", "--headless", "--record", "run.ggf"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->gameFile, QStringLiteral("saved.ggf"));
    EXPECT_EQ(options->recordFile, QStringLiteral("run.ggf"));
}

TEST(ProgramOptionsTest, HeadlessRolesWithPortSizeAndDepth)
{
    auto options = Parse({"--headless", "--client", "peer.example", "--port", "10000", "--size", "8", "--depth", "2"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->role, ProgramOptions::Role::Client);
    EXPECT_EQ(options->serverHost, QStringLiteral("peer.example"));
    EXPECT_EQ(options->port, 10000);
    EXPECT_EQ(options->size, 8);
    EXPECT_EQ(options->depth, 2);

    // The first command line left these three out, so they must be empty; the second one gives
    // them values.
    EXPECT_FALSE(options->secondsPerMove);
    EXPECT_FALSE(options->exactEmpties);
    EXPECT_FALSE(options->threads);

    // Also covers the form with an equals sign. Depth 0 is a value in its own right and must not
    // be mistaken for a missing one.
    options = Parse({"--headless", "--server", "--depth=0", "--lang", "en", "--listen", "::1", "--verbose",
                     "--time", "2.5", "--endgame", "12", "--threads", "1"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->secondsPerMove, 2.5);
    EXPECT_EQ(options->exactEmpties, 12);
    EXPECT_EQ(options->threads, 1);
    EXPECT_EQ(options->role, ProgramOptions::Role::Server);
    EXPECT_EQ(options->listenAddress, QHostAddress(QHostAddress::LocalHostIPv6));
    EXPECT_TRUE(options->verbose);
    EXPECT_EQ(options->depth, 0);
    EXPECT_EQ(options->language, Language::English);
}

// The names are matched whole: the bad inputs below include "zh" and "ja_JP", which are not cut or
// extended to fit.
TEST(ProgramOptionsTest, LangNamesEachLanguageOfTheWindow)
{
    const struct {
        const char* name;
        Language language;
    } cases[] = {
        {"zh_TW", Language::TraditionalChinese}, {"zh_CN", Language::SimplifiedChinese}, {"en", Language::English},
        {"ja", Language::Japanese},              {"ko", Language::Korean},
    };
    for (const auto& c : cases) {
        const auto options = Parse({"--lang", c.name});
        ASSERT_TRUE(options) << c.name;
        EXPECT_EQ(options->language, c.language) << c.name;
    }
}

// `problem` is a piece of text the message must contain, not the whole message. Sizes 3 and 21 lie
// just outside 4 to 20, and 70000 is above 65535, the highest port. "nan" needs refusing in its
// own right, since it compares false with any limit.
TEST(ProgramOptionsTest, BadInputNamesTheProblemWithExitCodeTwo)
{
    const struct {
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {{"--port", "70000"}, "--port"},     {{"--port", "0"}, "--port"},
        {{"--port", "x"}, "--port"},
        {{"--size", "3"}, "--size"},         {{"--size", "21"}, "--size"},
        {{"--depth", "21"}, "--depth"},      {{"--server", "--client", "h"}, "one role"},
        {{"--client"}, "client"},            {{"--colour"}, "colour"},
        {{"a.ggf", "stray"}, "stray"},       {{"--lang", "fr"}, "--lang"},
        {{"--lang", "zh"}, "--lang"},        {{"--lang", "ja_JP"}, "--lang"},
        {{"--listen", "somewhere"}, "--listen"},
        {{"--time", "-1"}, "--time"},        {{"--time", "nan"}, "--time"},
        {{"--endgame", "41"}, "--endgame"},  {{"--threads", "257"}, "--threads"},
    };
    for (const auto& c : cases) {
        QString message;
        int exitCode = 0;
        // The arguments are printed on failure, as many cases share the same option.
        EXPECT_FALSE(Parse(c.arguments, &message, &exitCode)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(exitCode, 2);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.problem))) << message.toStdString();
    }
}

TEST(ProgramOptionsTest, TheLimitsTheToolShares)
{
    for (const auto& c : testing::SharedOptionValues) {
        QString message;
        int exitCode = 0;
        const auto options = Parse({QString::fromUtf8(c.option), QString::fromUtf8(c.value)}, &message, &exitCode);
        // `program` tells whether this parser should take the value, so each row checks acceptance
        // or refusal; only a refusal has a code and a message to look at.
        EXPECT_EQ(options.has_value(), c.program) << c.option << ' ' << c.value;
        if (!c.program) {
            EXPECT_EQ(exitCode, 2) << c.option << ' ' << c.value;
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.option))) << message.toStdString();
        }
    }
}

// Neither gives options, yet the code is 0: the text is what was asked for and not a complaint.
TEST(ProgramOptionsTest, HelpAndVersionNameTheProgram)
{
    QString help;
    int exitCode = -1;
    EXPECT_FALSE(Parse({"--help"}, &help, &exitCode));
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: reversi [options]"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--headless")));
    QString version;
    // The 0 left from the help call cannot pass for this one, as Parse overwrites it with whatever
    // this call produced.
    EXPECT_FALSE(Parse({"--version"}, &version, &exitCode));
    EXPECT_EQ(exitCode, 0);
    // The literals join into one string, so REVERSI_VERSION has to be defined as a quoted string.
    // The line break at the end is part of the text.
    EXPECT_EQ(version, QStringLiteral("reversi " REVERSI_VERSION "\n"));
}

}  // namespace
}  // namespace reversi
