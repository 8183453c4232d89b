#include "ui/Big5.h"
#include "ui/HeadlessPlatform.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/ProgramOptions.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

using reversi::ProgramOptions;

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Sets what the options name and starts the role as its button would.
void Apply(const ProgramOptions& options, reversi::MainWindow& window)
{
    window.setPort(static_cast<quint16>(options.port));
    if (options.size)
        window.startNewBoardOfSize(*options.size);
    if (options.depth)
        window.setDepth(*options.depth);
    if (options.role == ProgramOptions::Role::Server)
        window.startServer();
    if (options.role == ProgramOptions::Role::Client)
        window.startClient(options.serverHost);
}

void PrintCaptions(reversi::MainWindow& window)
{
    QObject::connect(&window, &reversi::MainWindow::statusChanged, [](const QString& status) {
        std::printf("%s\n", status.toUtf8().constData());
        std::fflush(stdout);
    });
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
    // The headless mode runs the same window on a platform that needs no display.
    if (options->headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window is laid out in pixels and is not rescaled for the screen's text size.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reversi"));
    const reversi::Translations translations(options->language.value_or(reversi::LocaleLanguage()));
    if (!reversi::Big5Available()) {
        const char* problem = "This Qt build cannot convert Big5 (code page 950) texts; install a Qt built with ICU.";
        std::fprintf(stderr, "%s\n", problem);
        if (!options->headless)
            QMessageBox::critical(nullptr, QStringLiteral("reversi"), QString::fromLatin1(problem));
        return 1;
    }

    const std::unique_ptr<reversi::Platform> platform =
        options->headless ? std::make_unique<reversi::HeadlessPlatform>() : std::make_unique<reversi::Platform>();
    reversi::MainWindow window(*platform);
    if (options->headless)
        PrintCaptions(window);
    window.show();
    Apply(*options, window);
    return QApplication::exec();
}
