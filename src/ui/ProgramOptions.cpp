#include "ui/ProgramOptions.h"

#include <QCommandLineParser>

namespace reversi {

namespace {

constexpr int UsageError = 2;

std::optional<int> IntegerIn(const QString& text, int minimum, int maximum)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<ProgramOptions> ParseProgramOptions(const QStringList& arguments, QString& message, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reversi against the computer, or computer against computer over TCP between two copies."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QStringLiteral("Run without a display: print every caption as a line on "
                                                     "stdout and every error on stderr, until stopped."));
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("Start the server role at once, as its button would."));
    const QCommandLineOption client(QStringLiteral("client"),
                                    QStringLiteral("Start the client role at once, connecting to <host>."),
                                    QStringLiteral("host"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port of both roles (default 1000; below 1024 needs "
                                                 "privileges on Linux)."),
                                  QStringLiteral("port"), QString::number(ProgramOptions::DefaultPort));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Board size, 4..20."),
                                  QStringLiteral("n"));
    const QCommandLineOption depth(QStringLiteral("depth"), QStringLiteral("Search depth, 0..20."),
                                   QStringLiteral("d"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: zh_TW (Traditional Chinese) or en "
                                                 "(English). Default: from the locale (LANGUAGE, LC_ALL, LANG)."),
                                  QStringLiteral("language"));
    parser.addOptions({headless, server, client, port, size, depth, lang});

    exitCode = UsageError;
    const auto fail = [&](const QString& problem) {
        message = problem + QStringLiteral("\n") + parser.helpText();
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        message = parser.helpText();
        exitCode = 0;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().join(' '));

    ProgramOptions options;
    options.headless = parser.isSet(headless);
    if (parser.isSet(server) && parser.isSet(client))
        return fail(QStringLiteral("Choose one role: --server or --client."));
    if (parser.isSet(server))
        options.role = ProgramOptions::Role::Server;
    if (parser.isSet(client)) {
        options.role = ProgramOptions::Role::Client;
        options.serverHost = parser.value(client);
    }
    const std::optional<int> portNumber = IntegerIn(parser.value(port), 1, 65535);
    if (!portNumber)
        return fail(QStringLiteral("--port takes a number from 1 to 65535."));
    options.port = *portNumber;
    if (parser.isSet(size) && !(options.size = IntegerIn(parser.value(size), 4, 20)))
        return fail(QStringLiteral("--size takes a number from 4 to 20."));
    if (parser.isSet(depth) && !(options.depth = IntegerIn(parser.value(depth), 0, 20)))
        return fail(QStringLiteral("--depth takes a number from 0 to 20."));
    if (parser.isSet(lang) && !(options.language = LanguageNamed(parser.value(lang))))
        return fail(QStringLiteral("--lang takes zh_TW or en."));
    return options;
}

}  // namespace reversi
