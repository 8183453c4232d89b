#include "ui/Big5.h"
#include "ui/Platform.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char** argv)
{
    // The window is laid out in pixels and is not rescaled for the screen's text size.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reversi"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/reversi.svg")));
    if (!reversi::Big5Available()) {
        QMessageBox::critical(nullptr, QStringLiteral("reversi"),
                              QStringLiteral("This Qt build cannot convert Big5 (code page 950) texts; "
                                             "install a Qt built with ICU."));
        return 1;
    }

    reversi::Platform platform;
    reversi::TForm1 Form1(platform);
    Form1.show();
    return QApplication::exec();
}
