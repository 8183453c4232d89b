/*
 * Starts the program, either headless under a plain QCoreApplication or with the window under a
 * QApplication. The options are parsed before any application object exists, because they decide
 * which kind to create. Both ways then name the application, install the translations and check
 * for Big5 in that order, so that the Big5 message can be translated. With a window, the options
 * are applied before a game file is opened or a network role starts.
 */
#include "ui/Big5.h"
#include "ui/GameFiles.h"
#include "ui/HeadlessRun.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/ProgramOptions.h"
#include "ui/Settings.h"
#include "ui/Translations.h"
#include "play/GamePlay.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

using reversi::ProgramOptions;

// The exit status when there is no display, distinct from the 1 returned when Big5 is missing.
constexpr int UsageError = 2;

// QCoreApplication::arguments() needs an application object, and there is none yet when the
// options are parsed, so the list is built from argv, program name included.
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
    // Flushed at once so that the line does not wait in a buffer when the stream is redirected.
    std::fflush(stream);
}

// Qt would end the program with its own abort when there is no display to open the window on.
bool HasDisplay()
{
    // Any platform named in QT_QPA_PLATFORM passes, since one such as "offscreen" needs no
    // display.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void NameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("reversi"));
    QCoreApplication::setApplicationName(QStringLiteral("reversi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(REVERSI_VERSION));
}

// Refuses to go on without Big5, which the network messages are written in.
bool Big5Works(bool headless)
{
    if (reversi::Big5Available())
        return true;
    const QString problem =
        QCoreApplication::translate("main", "這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。");
    PrintLine(stderr, problem);
    // A message box needs a QApplication, which a headless run does not have; there the line on
    // stderr is the only report.
    if (!headless)
        QMessageBox::critical(nullptr, QStringLiteral("reversi"), problem);
    return false;
}

// Sets what the options name.
void Configure(const ProgramOptions& options, reversi::MainWindow& window)
{
    // An option that was not given leaves the window's value alone. The listen address is the
    // exception: it is passed on in every case.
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

int RunWindow(const ProgramOptions& options)
{
    // The window comes last because it is given both other objects: locals are destroyed in
    // reverse order, so the settings and the platform outlive it.
    reversi::Settings settings;
    reversi::Platform platform;
    reversi::MainWindow window(platform, &settings);
    // Recording is set up before a game can be opened or a match started. The lambda's references
    // stay valid because both objects live until exec() has returned.
    if (!options.recordFile.isEmpty())
        reversi::RecordGames(window.gamePlay(), options.recordFile,
                             [&](const QString& text) { platform.showError(&window, text); });
    window.show();
    Configure(options, window);
    if (!options.gameFile.isEmpty())
        window.openGame(options.gameFile);
    if (options.role == ProgramOptions::Role::Server)
        window.startServer();
    if (options.role == ProgramOptions::Role::Client)
        window.startClient(options.serverHost);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    QString message;
    int exitCode = 0;
    const std::optional<ProgramOptions> options = reversi::ParseProgramOptions(Arguments(argc, argv), message, exitCode);
    if (!options) {
        // Without options the message is all the run gives: on stdout with status 0, otherwise on
        // stderr.
        std::fprintf(exitCode == 0 ? stdout : stderr, "%s", message.toLocal8Bit().constData());
        return exitCode;
    }
    if (options->headless) {
        // No widget and no platform plugin: the event loop of a plain application.
        QCoreApplication app(argc, argv);
        NameApplication();
        // Declared after the application object, which installing a translator needs, and so
        // destroyed before it. The locale is read even when a language was given, because value_or
        // evaluates its argument first.
        const reversi::Translations translations(options->language.value_or(reversi::LocaleLanguage()));
        return Big5Works(true) ? reversi::RunHeadless(*options) : 1;
    }
    if (!HasDisplay()) {
        std::fprintf(stderr, "reversi: there is no display to open the window on (DISPLAY is not set).\n"
                             "To play a network match without a window, use --headless with --server or "
                             "--client; see 'reversi --help'.\n");
        return UsageError;
    }
    // The window is laid out in pixels and is not rescaled for the screen's text size.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The scaling variable has to be set by now, since Qt reads it while the application object is
    // constructed.
    QApplication app(argc, argv);
    NameApplication();
    const reversi::Translations translations(options->language.value_or(reversi::LocaleLanguage()));
    return Big5Works(false) ? RunWindow(*options) : 1;
}
