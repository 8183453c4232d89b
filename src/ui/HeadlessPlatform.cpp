/*
 * Stands in for a person at the screen by answering each request at once: texts go out as single
 * lines, About to stdout and messages and errors to stderr, and questions get a fixed reply.
 */
#include "ui/HeadlessPlatform.h"

#include <QString>

#include <cstdio>

namespace reversi {

namespace {

void PrintLine(std::FILE* stream, const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Written by count: an error text may hold a partner's NUL bytes, and the rest must not be lost.
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
    // A redirected stream is usually block buffered, so without the flush a line could stay unseen
    // while the program runs on.
    std::fflush(stream);
}

}  // namespace

void HeadlessPlatform::pause(int) {}

void HeadlessPlatform::messageBox(QWidget*, const QString& text) { PrintLine(stderr, text); }

void HeadlessPlatform::showAbout(QWidget*, const QString&, const QString& text) { PrintLine(stdout, text); }

bool HeadlessPlatform::ask(QWidget*, const QString&) { return true; }

QString HeadlessPlatform::fileToOpen(QWidget*, const QString&) { return {}; }

QString HeadlessPlatform::fileToSave(QWidget*, const QString&, const QString&) { return {}; }

// An empty optional keeps "no number given" apart from an entered 0.
std::optional<double> HeadlessPlatform::askNumber(QWidget*, const NumberQuestion&) { return std::nullopt; }

void HeadlessPlatform::showError(QWidget*, const QString& text) { PrintLine(stderr, text); }

}  // namespace reversi
