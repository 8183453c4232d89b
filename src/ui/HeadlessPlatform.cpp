#include "ui/HeadlessPlatform.h"

#include <QString>

#include <cstdio>

namespace reversi {

namespace {

void PrintLine(std::FILE* stream, const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
    std::fflush(stream);
}

}  // namespace

void HeadlessPlatform::pause(int) {}

void HeadlessPlatform::messageBox(QWidget*, const QString& text) { PrintLine(stderr, text); }

void HeadlessPlatform::showError(QWidget*, const QString& text) { PrintLine(stderr, text); }

}  // namespace reversi
