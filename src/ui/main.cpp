#include "net/ClientSocket.h"
#include "net/ServerSocket.h"
#include "ui/Big5.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Platform.h"
#include "ui/ProgramOptions.h"
#include "ui/SpinEdit.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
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

// Sets the controls the options name and starts the role as its button would.
void Apply(const ProgramOptions& options, reversi::TForm1& form)
{
    form.ServerSocket1->setPort(static_cast<quint16>(options.port));
    form.ClientSocket1->setPort(static_cast<quint16>(options.port));
    if (options.size) {
        form.SpinEdit1->setValue(*options.size);
        form.BitBtn1Click();
    }
    if (options.depth)
        form.SpinEdit2->setValue(*options.depth);
    if (options.role == ProgramOptions::Role::Server)
        form.BitBtn4Click();
    if (options.role == ProgramOptions::Role::Client) {
        form.Edit1->setText(options.serverHost);
        form.BitBtn5Click();
    }
}

void PrintCaptions(reversi::TForm1& form)
{
    QObject::connect(&form, &reversi::TForm1::statusChanged, [](const QString& status) {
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/reversi.svg")));
    if (!reversi::Big5Available()) {
        const char* problem = "This Qt build cannot convert Big5 (code page 950) texts; install a Qt built with ICU.";
        std::fprintf(stderr, "%s\n", problem);
        if (!options->headless)
            QMessageBox::critical(nullptr, QStringLiteral("reversi"), QString::fromLatin1(problem));
        return 1;
    }

    const std::unique_ptr<reversi::Platform> platform =
        options->headless ? std::make_unique<reversi::HeadlessPlatform>() : std::make_unique<reversi::Platform>();
    reversi::TForm1 Form1(*platform);
    if (options->headless)
        PrintCaptions(Form1);
    Form1.show();
    Apply(*options, Form1);
    return QApplication::exec();
}
