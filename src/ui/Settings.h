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
    bool personPlaysMatch() const;
    void setPersonPlaysMatch(bool on);
    // Where the window stood; nothing before the first run.
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(QPoint position);

    // Writes what was set to the file now.
    void sync();

private:
    int integer(const char* key, int fallback, int minimum, int maximum) const;
    bool flag(const char* key, bool fallback) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace reversi
