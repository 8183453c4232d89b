#pragma once

#include "ui/Translations.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace reversi {

// What the command line asks of the program. Without options it opens its window as usual.
struct ProgramOptions {
    enum class Role { None, Server, Client };

    static constexpr int DefaultPort = 1000;

    bool headless = false;
    Role role = Role::None;
    QString serverHost;
    int port = DefaultPort;
    std::optional<int> size;
    std::optional<int> depth;
    // The window's language when --lang names one; otherwise the locale's.
    std::optional<Language> language;
};

// Reads the arguments (the program name first). On bad input or --help it returns nothing and
// fills `message` with what to print, `exitCode` with the code to end with.
std::optional<ProgramOptions> ParseProgramOptions(const QStringList& arguments, QString& message, int& exitCode);

}  // namespace reversi
