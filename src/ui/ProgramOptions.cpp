/*
 * Turns the command line into a ProgramOptions value, or into a message and an exit code for the
 * caller to act on; nothing is printed and the program is not ended here. The options are declared
 * first, then parsed, then help and version are answered, and last the values are checked one by
 * one. The first problem found ends the work, so a message names one problem only. An option that
 * takes a checked value is stored only when it was given, which lets the caller tell an absent
 * option from one set to 0.
 */
#include "ui/ProgramOptions.h"

#include "board/Board.h"
#include "engine/SearchLimits.h"
#include "ui/Settings.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace reversi {

namespace {

// The exit code for a command line that cannot be used; help and version end with 0 instead.
constexpr int UsageError = 2;
const QString ProgramName = QStringLiteral("reversi");
// The options take the computer's limits, as the window's settings and the tool do; the help and
// the error texts below name them.
static_assert(Settings::MaxSecondsPerMove == MaxSecondsPerMove && MinBoardSize == 4 && MaxBoardSize == 20 &&
              MaxSearchDepth == 20 && MaxSearchThreads == 256 && MaxSecondsPerMove == 3600);

// Both bounds are allowed. Empty text, trailing letters as in 8x and numbers too large for an int
// all fail in toInt and give nothing, just as a value out of range does.
std::optional<int> IntegerIn(const QString& text, int minimum, int maximum)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<double> NumberIn(const QString& text, double minimum, double maximum)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Written as a negated "inside the range" so that NaN is refused too: every comparison with
    // NaN is false, so testing for below or above would let it through.
    if (!isNumber || !(value >= minimum && value <= maximum))
        return std::nullopt;
    return value;
}

// With a valueName the option demands a value and the help shows that name; without one it is a
// plain flag.
QCommandLineOption Option(const char* name, const char* description, const char* valueName = nullptr)
{
    if (!valueName)
        return QCommandLineOption(QLatin1String(name), QLatin1String(description));
    return QCommandLineOption(QLatin1String(name), QLatin1String(description), QLatin1String(valueName));
}

// QCommandLineParser names the program after the running application's first argument, which does
// not exist yet while the options are read; the help names the program as it is installed.
QString HelpText(const QCommandLineParser& parser)
{
    // The pattern is anchored to the start of the text and stops at the first space, so only the
    // program's name is exchanged and the rest of the usage line stays.
    return parser.helpText().replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
                                     QStringLiteral("Usage: ") + ProgramName);
}

}  // namespace

// The comparison is exact, case included: strong is known, Strong is not and gives nothing, which
// the caller reports as an error.
std::optional<Strength> StrengthNamed(const QString& name)
{
    if (name == QLatin1String("classic"))
        return Strength::Classic;
    if (name == QLatin1String("strong"))
        return Strength::Strong;
    return std::nullopt;
}

// The arguments must begin with the program's name, as the parser skips the first entry. When
// nothing is returned, message and exitCode say why. When options are returned, message is
// untouched and exitCode still holds the usage error, so a caller must look at the result first.
std::optional<ProgramOptions> ParseProgramOptions(const QStringList& arguments, QString& message, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reversi against the computer on a board of 4 to 20 cells a side, or computer against\n"
        "computer over TCP between two copies of the program."));
    // These two also take the short names -h and -v, which the other options therefore cannot use.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption headless = Option(
        "headless", "Run without a window or display: print the captions (the status line) on stdout and "
                    "errors on stderr until stopped with Ctrl+C. Use with --server or --client.");
    const QCommandLineOption verbose =
        Option("verbose", "With --headless: print the computer's progress captions too.");
    const QCommandLineOption server = Option("server", "Start the server role at once, as its button would.");
    const QCommandLineOption client =
        Option("client", "Start the client role at once, connecting to <host> (a name, an IPv4 or an IPv6 "
                         "address).",
               "host");
    const QCommandLineOption listen =
        Option("listen", "The address the server role listens on (default: every address of this machine, "
                         "IPv4 and IPv6). Partners that connect to another address are refused.",
               "address");
    const QCommandLineOption port =
        Option("port", "TCP port of both roles (default 1000, or the one used last; below 1024 needs "
                       "privileges on Linux).",
               "port");
    const QCommandLineOption size = Option("size", "Board size, 4..20.", "n");
    const QCommandLineOption depth = Option("depth", "Search depth, 0..20.", "d");
    const QCommandLineOption time =
        Option("time", "Seconds the computer thinks per move, 0..3600: it searches deeper and deeper and plays "
                       "the move of the deepest depth completed. 0 (the default, or the time used last): "
                       "the depth decides.",
               "seconds");
    const QCommandLineOption endgame =
        Option("endgame", "From <n> empty cells on the computer plays a perfect endgame, solved exactly, "
                          "0..40. 0 (the default, or the number used last): never.",
               "n");
    const QCommandLineOption threads =
        Option("threads", "Threads of the computer's search, 0..256; 0 (the default): every core of the machine.",
               "n");
    const QCommandLineOption strength =
        Option("strength", "The computer's evaluation: classic (the default, or the one used last) or strong, the "
                           "evaluation it learned from its own games.",
               "classic|strong");
    const QCommandLineOption lang =
        Option("lang", "Language of the window: zh_TW (Traditional Chinese), zh_CN (Simplified Chinese), en "
                       "(English), ja (Japanese) or ko (Korean). Default: from the locale (LANGUAGE, LC_ALL, "
                       "LC_MESSAGES, LANG), Traditional Chinese for any other language.",
               "language");
    const QCommandLineOption record =
        Option("record", "Keep every game of the run in <file>, one GGF record after another, rewritten "
                         "whole after every move.",
               "file");
    // An option left out of this list is unknown to the parser, which would then refuse it on the
    // command line.
    parser.addOptions(
        {headless, verbose, server, client, listen, port, size, depth, time, endgame, threads, strength, lang, record});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A game record (GGF) to open."),
                                 QStringLiteral("[file.ggf]"));

    // Set before any check, so that every failing path below carries it without saying so; only
    // help and version change it.
    exitCode = UsageError;
    // Returns the empty result itself, so that a check can word its problem and leave the function
    // in one statement.
    const auto fail = [&](const QString& problem) {
        message = ProgramName + QStringLiteral(": ") + problem + QStringLiteral("\nTry 'reversi --help'.\n");
        return std::nullopt;
    };
    // parse only reports, where process would print and exit by itself. It fails on an unknown
    // option or a missing value, and this comes before help is looked at: --help beside an unknown
    // option is still an error.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Answered before the values are checked, so --help --port 0 shows the help and ends with 0.
    // With both flags given, help wins.
    if (parser.isSet(help) || parser.isSet(version)) {
        message = parser.isSet(help) ? HelpText(parser)
                                     : ProgramName + QLatin1Char(' ') + QStringLiteral(REVERSI_VERSION) + QLatin1Char('\n');
        exitCode = 0;
        return std::nullopt;
    }
    // The message lists what follows the first file: for a.ggf b.ggf c.ggf it names b.ggf c.ggf.
    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().mid(1).join(' '));

    ProgramOptions options;
    if (!parser.positionalArguments().isEmpty())
        options.gameFile = parser.positionalArguments().front();
    // Without --record the value is an empty string, so an empty recordFile stands for no
    // recording.
    options.recordFile = parser.value(record);
    options.headless = parser.isSet(headless);
    options.verbose = parser.isSet(verbose);
    // The two roles are the only options checked against each other; the other combinations pass
    // through as given.
    if (parser.isSet(server) && parser.isSet(client))
        return fail(QStringLiteral("Choose one role: --server or --client."));
    if (parser.isSet(server))
        options.role = ProgramOptions::Role::Server;
    if (parser.isSet(client)) {
        options.role = ProgramOptions::Role::Client;
        options.serverHost = parser.value(client);
    }
    // setAddress parses and stores in one step, and its result tells whether the text was an
    // address. Without --listen it is not called and the default address stays.
    if (parser.isSet(listen) && !options.listenAddress.setAddress(parser.value(listen)))
        return fail(QStringLiteral("--listen takes an IPv4 or IPv6 address of this machine, such as 127.0.0.1 "
                                   "or ::1."));
    // This check and those below share one form: the option is looked up first, so an absent one
    // leaves its field alone, and the assignment is then tested for holding a value, not for being
    // nonzero. So --depth 0 stores 0 and passes, while --port 0 falls below the minimum of 1 and
    // fails. If an option is repeated, the parser hands over its last value.
    if (parser.isSet(port) && !(options.port = IntegerIn(parser.value(port), 1, 65535)))
        return fail(QStringLiteral("--port takes a number from 1 to 65535."));
    // The limits come from the engine's constants but the messages spell them out; the
    // static_assert above stops the build if the board, depth, time or thread limits move away
    // from the texts.
    if (parser.isSet(size) && !(options.size = IntegerIn(parser.value(size), MinBoardSize, MaxBoardSize)))
        return fail(QStringLiteral("--size takes a number from 4 to 20."));
    if (parser.isSet(depth) && !(options.depth = IntegerIn(parser.value(depth), 0, MaxSearchDepth)))
        return fail(QStringLiteral("--depth takes a number from 0 to 20."));
    // The one limit read as a fraction: 0.5 is accepted as half a second, with a point as the
    // decimal sign whatever the locale.
    if (parser.isSet(time) && !(options.secondsPerMove = NumberIn(parser.value(time), 0, MaxSecondsPerMove)))
        return fail(QStringLiteral("--time takes a number of seconds from 0 to 3600."));
    if (parser.isSet(endgame) && !(options.exactEmpties = IntegerIn(parser.value(endgame), 0, Settings::MaxExactEmpties)))
        return fail(QStringLiteral("--endgame takes a number of empty cells from 0 to 40."));
    if (parser.isSet(threads) && !(options.threads = IntegerIn(parser.value(threads), 0, MaxSearchThreads)))
        return fail(QStringLiteral("--threads takes a number from 0 to 256 (0: every core)."));
    if (parser.isSet(strength) && !(options.strength = StrengthNamed(parser.value(strength))))
        return fail(QStringLiteral("--strength takes classic or strong."));
    if (parser.isSet(lang) && !(options.language = LanguageNamed(parser.value(lang))))
        return fail(QStringLiteral("--lang takes zh_TW, zh_CN, en, ja or ko."));
    return options;
}

}  // namespace reversi
