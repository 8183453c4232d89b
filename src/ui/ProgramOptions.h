#pragma once

#include "engine/SearchLimits.h"
#include "ui/Translations.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace reversi {

// What the command line asks of the program. Without options it opens its window as usual.
struct ProgramOptions {
    enum class Role { None, Server, Client };

    bool headless = false;
    // With --headless: print every caption, the search's progress included.
    bool verbose = false;
    Role role = Role::None;
    QString serverHost;
    // Where the server listens; every address of the machine unless --listen names one.
    QHostAddress listenAddress{QHostAddress::Any};
    // Set by --port; otherwise the remembered port, or the default.
    std::optional<int> port;
    std::optional<int> size;
    std::optional<int> depth;
    // The computer's thinking time per move, the perfect endgame's empty cells, the search's threads.
    std::optional<double> secondsPerMove;
    std::optional<int> exactEmpties;
    std::optional<int> threads;
    std::optional<Strength> strength;
    // The window's language when --lang names one; otherwise the locale's.
    std::optional<Language> language;
    // A game record to open at start.
    QString gameFile;
    // Where --record keeps every game of the run; empty when it is not given.
    QString recordFile;
};

// The strength named "classic" or "strong", or nothing for any other text.
std::optional<Strength> StrengthNamed(const QString& name);

// Reads the arguments (the program name first). On bad input, --help or --version it returns
// nothing and fills `message` with what to print, `exitCode` with the code to end with (0 for
// --help and --version, 2 for bad input).
std::optional<ProgramOptions> ParseProgramOptions(const QStringList& arguments, QString& message, int& exitCode);

}  // namespace reversi
