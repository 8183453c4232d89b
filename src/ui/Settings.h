#pragma once

#include "engine/SearchLimits.h"
#include "play/GameReview.h"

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
    // The game graph judges each position at a depth of 1..20 (6 at first) or for up to a minute,
    // and calls a move a mistake from half a disc to a whole board's worth lost (4 discs at first).
    static constexpr int DefaultGraphDepth = GameReview::DefaultDepth;
    static constexpr double MaxGraphSeconds = 60;
    static constexpr double DefaultMistakeThreshold = 4;
    static constexpr double MinMistakeThreshold = 0.5;
    static constexpr double MaxMistakeThreshold = 64;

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
    // The computer's evaluation: the classic one at first.
    Strength strength() const;
    void setStrength(Strength strength);
    // The analysis of every move, off at first; the game graph, hidden at first, with how deep it
    // judges each position (or for how long) and when it calls a move a mistake.
    bool analysis() const;
    void setAnalysis(bool on);
    bool showGameGraph() const;
    void setShowGameGraph(bool on);
    int graphDepth() const;
    void setGraphDepth(int depth);
    double graphSeconds() const;
    void setGraphSeconds(double seconds);
    double mistakeThreshold() const;
    void setMistakeThreshold(double discs);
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
