#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace reversi {

// What the window remembers from one run to the next. Every value read is checked: one that is
// missing, unreadable or out of range reads as its default, so a damaged settings file never
// stops the program.
class Settings {
public:
    // What the window starts with when nothing is remembered.
    static constexpr int DefaultBoardSize = 6;
    static constexpr int DefaultDepth = 4;
    // The computer's thinking time per move is 0 (the depth box decides) up to an hour, in tenths of
    // a second; the perfect endgame starts at 0 (never) up to 40 empty cells, already far beyond
    // what the solver finishes in minutes.
    static constexpr double MaxSecondsPerMove = 3600;
    static constexpr int SecondsDecimals = 1;
    static constexpr int MaxExactEmpties = 40;

    // The user's settings in the usual place (QSettings with the application's names).
    Settings();
    // Settings kept in the INI file at `path`, for tests.
    explicit Settings(const QString& path);

    int boardSize() const;
    void setBoardSize(int size);
    int depth() const;
    void setDepth(int depth);
    bool trace() const;
    void setTrace(bool on);
    QString partnerAddress() const;
    void setPartnerAddress(const QString& address);
    int port() const;
    void setPort(int port);
    bool showLegalMoves() const;
    void setShowLegalMoves(bool on);
    bool markLastMove() const;
    void setMarkLastMove(bool on);
    bool showMoveList() const;
    void setShowMoveList(bool on);
    // The move list's width as the person left it; 0 before they first showed it.
    int moveListWidth() const;
    void setMoveListWidth(int width);
    double secondsPerMove() const;
    void setSecondsPerMove(double seconds);
    int exactEmpties() const;
    void setExactEmpties(int empties);
    bool personPlaysMatch() const;
    void setPersonPlaysMatch(bool on);
    // Whether the window asks before a game that is not saved is dropped; yes at first.
    bool askBeforeDropping() const;
    void setAskBeforeDropping(bool on);
    // Where the window stood; nothing before the first run.
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(QPoint position);

    // Writes what was set to the file now.
    void sync();
    // Whether what is set can be written to the file at all; where it cannot, everything set is
    // lost when the program ends.
    bool writable() const;
    // Where the settings are kept.
    QString fileName() const;

private:
    int integer(const char* key, int fallback, int minimum, int maximum) const;
    bool flag(const char* key, bool fallback) const;
    double number(const char* key, double fallback, double minimum, double maximum) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace reversi
