#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace reversi {

// The most a game text may hold. A recorded run keeps many records in one file, about 0.6 KB for
// an 8 x 8 game and 4 KB for a 20 x 20 one, so this takes thousands of games; a larger input is
// no game this program wrote or reads, and is refused before it is read.
inline constexpr std::size_t MaxGameTextBytes = std::size_t{16} << 20;

// Throws GameRecordError when `text` is longer than MaxGameTextBytes or is no text: a byte that
// is not UTF-8, or a control character other than tab, line feed and carriage return.
void CheckGameText(std::string_view text);

// Character classes of game texts, ASCII whatever the locale.
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A piece of a game text for an error message: quoted, and cut short after a few characters so
// that a run of junk keeps the message on one line.
std::string Excerpt(std::string_view text);

// The bytes of the file at `path`, checked as by CheckGameText. Throws GameRecordError naming the
// file: it is missing or not a plain file (a folder, a pipe, a device), it is too large (found
// before reading it), it cannot be read, or it holds no text.
std::string ReadGameFile(const std::filesystem::path& path);

}  // namespace reversi
