#include "ui/Big5.h"
#include "ui/GameFiles.h"
#include "ui/HeadlessPlatform.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/ProgramOptions.h"
#include "ui/Settings.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

using reversi::ProgramOptions;

constexpr int UsageError = 2;

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void PrintLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
    std::fflush(stream);
}

// Qt would end the program with its own abort when there is no display to open the window on.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Sets what the options name.
void Configure(const ProgramOptions& options, reversi::MainWindow& window)
{
    if (options.port)
        window.setPort(static_cast<quint16>(*options.port));
    window.setListenAddress(options.listenAddress);
    if (options.size)
        window.startNewBoardOfSize(*options.size);
    if (options.depth)
        window.setDepth(*options.depth);
    if (options.secondsPerMove)
        window.setSecondsPerMove(*options.secondsPerMove);
    if (options.exactEmpties)
        window.setExactEmpties(*options.exactEmpties);
    if (options.threads)
        window.setThreads(*options.threads);
}

// Starts the role the options name, as its button would.
void StartRole(const ProgramOptions& options, reversi::MainWindow& window)
{
    if (options.role == ProgramOptions::Role::Server)
        window.startServer();
    if (options.role == ProgramOptions::Role::Client)
        window.startClient(options.serverHost);
}

// Keeps every game of the run in the file --record names, and says when that fails.
void RecordGames(const QString& path, reversi::MainWindow& window, reversi::Platform& platform)
{
    auto recorder = std::make_shared<reversi::GameRecorder>(path);
    QObject::connect(&window, &reversi::MainWindow::newGameStarted, [recorder] { recorder->startNewGame(); });
    QObject::connect(&window, &reversi::MainWindow::gameUpdated, [recorder, &window, &platform, path] {
        const QString before = recorder->error();
        recorder->record(window.game(), window.recordTags());
        if (!recorder->error().isEmpty() && recorder->error() != before)
            platform.showError(&window, QCoreApplication::translate("main", "無法把棋局記錄到 %1：%2")
                                            .arg(path, recorder->error()));
    });
}

// Without a window, the captions go to stdout, the search's progress only when asked for.
void PrintCaptions(const ProgramOptions& options, reversi::MainWindow& window)
{
    const auto print = [](const QString& caption) { PrintLine(stdout, caption); };
    QObject::connect(&window, &reversi::MainWindow::statusChanged, print);
    if (options.verbose)
        QObject::connect(&window, &reversi::MainWindow::progressChanged, print);
}

// The first line of a headless run: what it is about to do.
QString HeadlessPlan(const ProgramOptions& options, const reversi::MainWindow& window)
{
    const QString board = QCoreApplication::translate("main", "棋盤 %1 x %1，思考層數 %2，連接埠 %3")
                              .arg(window.game().board().BoardSize)
                              .arg(window.depth())
                              .arg(window.port());
    switch (options.role) {
    case ProgramOptions::Role::Server:
        return QCoreApplication::translate("main", "無視窗模式：Server，在 %1 上等待連線；%2")
            .arg(options.listenAddress.toString(), board);
    case ProgramOptions::Role::Client:
        return QCoreApplication::translate("main", "無視窗模式：Client，連到 %1；%2").arg(options.serverHost, board);
    default:
        return QCoreApplication::translate("main", "無視窗模式：沒有指定 --server 或 --client，只等待結束；%1").arg(board);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QString message;
    int exitCode = 0;
    const std::optional<ProgramOptions> options = reversi::ParseProgramOptions(Arguments(argc, argv), message, exitCode);
    if (!options) {
        std::fprintf(exitCode == 0 ? stdout : stderr, "%s", message.toLocal8Bit().constData());
        return exitCode;
    }
    if (!options->headless && !HasDisplay()) {
        std::fprintf(stderr, "reversi: there is no display to open the window on (DISPLAY is not set).\n"
                             "To play a network match without a window, use --headless with --server or "
                             "--client; see 'reversi --help'.\n");
        return UsageError;
    }
    // The headless mode runs the same window on a platform that needs no display.
    if (options->headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window is laid out in pixels and is not rescaled for the screen's text size.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("reversi"));
    QApplication::setApplicationName(QStringLiteral("reversi"));
    QApplication::setApplicationVersion(QStringLiteral(REVERSI_VERSION));
    const reversi::Translations translations(options->language.value_or(reversi::LocaleLanguage()));
    if (!reversi::Big5Available()) {
        const QString problem = QCoreApplication::translate(
            "main", "這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。");
        PrintLine(stderr, problem);
        if (!options->headless)
            QMessageBox::critical(nullptr, QStringLiteral("reversi"), problem);
        return 1;
    }

    // A headless run neither reads nor changes what the window remembers.
    std::unique_ptr<reversi::Settings> settings;
    if (!options->headless)
        settings = std::make_unique<reversi::Settings>();
    const std::unique_ptr<reversi::Platform> platform =
        options->headless ? std::make_unique<reversi::HeadlessPlatform>() : std::make_unique<reversi::Platform>();
    reversi::MainWindow window(*platform, settings.get());
    if (options->headless)
        PrintCaptions(*options, window);
    if (!options->recordFile.isEmpty())
        RecordGames(options->recordFile, window, *platform);
    window.show();
    Configure(*options, window);
    if (!options->gameFile.isEmpty())
        window.openGame(options->gameFile);
    if (options->headless)
        PrintLine(stdout, HeadlessPlan(*options, window));
    StartRole(*options, window);
    return QApplication::exec();
}
