/*
 * Keeps the window's remembered values in a QSettings store, one key for each value. Setters write
 * what they are given without a check; the checking is done on reading, where integer(), number()
 * and flag() parse the stored text and fall back to a default. A new value therefore needs its
 * range given in its getter. The position is the one value spread over two keys, and it counts
 * only when both can be read.
 */
#include "ui/Settings.h"

#include "board/Board.h"

namespace reversi {

namespace {

constexpr int DefaultPort = 1000;
constexpr int MaxDepth = 20;
constexpr int MaxPort = 65535;
constexpr int MaxAddressLength = 255;
// Far beyond any screen, but within what a window position can be.
constexpr int MaxCoordinate = 100000;

}  // namespace

// QSettings takes the organization and application names from QCoreApplication, so they must be
// set before this runs.
Settings::Settings() : settings_(std::make_unique<QSettings>()) {}

Settings::Settings(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// Reads the value as text, so that a number written by the program and one edited into the file
// pass the same parse. A value out of range is replaced, not clamped: a stored depth of 25 reads
// as the default 4, not as 20.
int Settings::integer(const char* key, int fallback, int minimum, int maximum) const
{
    bool isNumber = false;
    const int value = settings_->value(QLatin1String(key)).toString().toInt(&isNumber);
    return isNumber && value >= minimum && value <= maximum ? value : fallback;
}

// Text such as "nan" parses as a number but fails both comparisons, so it too gives the fallback.
double Settings::number(const char* key, double fallback, double minimum, double maximum) const
{
    bool isNumber = false;
    const double value = settings_->value(QLatin1String(key)).toString().toDouble(&isNumber);
    return isNumber && value >= minimum && value <= maximum ? value : fallback;
}

// Only the exact words that QSettings writes for a bool count; "1" or "TRUE" gives the fallback.
bool Settings::flag(const char* key, bool fallback) const
{
    const QString value = settings_->value(QLatin1String(key)).toString();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

int Settings::boardSize() const { return integer("board/size", Settings::DefaultBoardSize, MinBoardSize, MaxBoardSize); }
void Settings::setBoardSize(int size) { settings_->setValue(QStringLiteral("board/size"), size); }

int Settings::depth() const { return integer("computer/depth", Settings::DefaultDepth, 0, MaxDepth); }
void Settings::setDepth(int depth) { settings_->setValue(QStringLiteral("computer/depth"), depth); }

bool Settings::trace() const { return flag("computer/trace", false); }
void Settings::setTrace(bool on) { settings_->setValue(QStringLiteral("computer/trace"), on); }

QString Settings::partnerAddress() const
{
    // Blanks around the address are dropped before the checks, so an entry of blanks alone counts
    // as empty and gives the local machine's address.
    const QString address = settings_->value(QStringLiteral("network/partner")).toString().trimmed();
    return address.isEmpty() || address.size() > MaxAddressLength ? QStringLiteral("127.0.0.1") : address;
}
void Settings::setPartnerAddress(const QString& address) { settings_->setValue(QStringLiteral("network/partner"), address); }

int Settings::port() const { return integer("network/port", DefaultPort, 1, MaxPort); }
void Settings::setPort(int port) { settings_->setValue(QStringLiteral("network/port"), port); }

bool Settings::showLegalMoves() const { return flag("view/legalMoves", false); }
void Settings::setShowLegalMoves(bool on) { settings_->setValue(QStringLiteral("view/legalMoves"), on); }

bool Settings::markLastMove() const { return flag("view/lastMove", false); }
void Settings::setMarkLastMove(bool on) { settings_->setValue(QStringLiteral("view/lastMove"), on); }

bool Settings::showMoveList() const { return flag("view/moveList", false); }
void Settings::setShowMoveList(bool on) { settings_->setValue(QStringLiteral("view/moveList"), on); }

int Settings::moveListWidth() const { return integer("view/moveListWidth", 0, 0, MaxCoordinate); }
void Settings::setMoveListWidth(int width) { settings_->setValue(QStringLiteral("view/moveListWidth"), width); }

double Settings::secondsPerMove() const { return number("computer/secondsPerMove", 0, 0, MaxSecondsPerMove); }
void Settings::setSecondsPerMove(double seconds) { settings_->setValue(QStringLiteral("computer/secondsPerMove"), seconds); }

int Settings::exactEmpties() const { return integer("computer/exactEmpties", 0, 0, MaxExactEmpties); }
void Settings::setExactEmpties(int empties) { settings_->setValue(QStringLiteral("computer/exactEmpties"), empties); }

bool Settings::personPlaysMatch() const { return flag("network/personPlays", false); }
void Settings::setPersonPlaysMatch(bool on) { settings_->setValue(QStringLiteral("network/personPlays"), on); }

// Falls back to true, so a damaged entry leads to a question too many and not to a lost game.
bool Settings::askBeforeDropping() const { return flag("game/askBeforeDropping", true); }
void Settings::setAskBeforeDropping(bool on) { settings_->setValue(QStringLiteral("game/askBeforeDropping"), on); }

std::optional<QPoint> Settings::windowPosition() const
{
    if (!settings_->contains(QStringLiteral("window/x")) || !settings_->contains(QStringLiteral("window/y")))
        return std::nullopt;
    // One past the largest coordinate accepted, so no stored value can be mistaken for it: an x of
    // 200000 is out of range, reads as 100001, and the whole position is dropped. Zero or -1 would
    // not do, as both are real positions; a screen to the left of the main one has negative x.
    constexpr int Unset = MaxCoordinate + 1;
    const int x = integer("window/x", Unset, -MaxCoordinate, MaxCoordinate);
    const int y = integer("window/y", Unset, -MaxCoordinate, MaxCoordinate);
    if (x == Unset || y == Unset)
        return std::nullopt;
    return QPoint(x, y);
}

void Settings::setWindowPosition(QPoint position)
{
    settings_->setValue(QStringLiteral("window/x"), position.x());
    settings_->setValue(QStringLiteral("window/y"), position.y());
}

void Settings::sync() { settings_->sync(); }

bool Settings::writable() const { return settings_->isWritable(); }

QString Settings::fileName() const { return settings_->fileName(); }

}  // namespace reversi
