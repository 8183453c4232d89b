#pragma once

#include "board/Side.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The two messages of a network match and how a received text is cut into fields. A message is a
// run of Big5 bytes with every field at a fixed position and no length or end mark: the keyword
// alone tells how many bytes make it whole.
namespace reversi {

inline constexpr std::string_view InitKeyword = "INIT";
inline constexpr std::string_view MoveKeyword = "AIGO";

// The side texts an init message carries for the two sides, in Big5: "黑" and "白".
inline constexpr std::string_view BlackSideText = "\xB6\xC2";
inline constexpr std::string_view WhiteSideText = "\xA5\xD5";

constexpr std::string_view SideText(Side side) { return side == Side::White ? WhiteSideText : BlackSideText; }

// Where a field stands in a received text: its first byte, counted from 1, and at most how many
// bytes it takes.
struct Field {
    int position = 1;
    int count = 0;
};

inline constexpr Field KeywordField{1, 4};
inline constexpr Field InitSizeField{6, 4};
inline constexpr Field InitSideField{11, 2};
inline constexpr Field MoveLetterField{5, 1};
inline constexpr Field MoveXField{6, 4};
inline constexpr Field MoveYField{11, 4};

// How many bytes a text needs to hold `field` whole.
constexpr std::size_t FieldEnd(Field field) { return static_cast<std::size_t>(field.position - 1 + field.count); }

// A number field that does not convert. text() is "'<field>' is not a valid integer value" with
// the field's bytes exactly as they were cut. what() holds the same text, but as a C string it
// ends at the first NUL byte, which a partner may well send: show text().
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view field);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// "INIT", the size in four places, a blank, then the whole side text, however long it is.
std::string InitMessage(int size, std::string_view sideText);

// "AIGO", the colour letter, x in four places, a blank, y in four places: 14 bytes for any move on
// the board.
std::string MoveMessage(char colourLetter, int x, int y);

// The longest message that a receiver waits for: a move.
inline constexpr std::size_t LongestWholeMessage = FieldEnd(MoveYField);

// How many bytes at the start of a received text make one whole message, or 0 while it holds
// fewer: the keyword takes 4 bytes, a move 14 and an init 12 (its size and a side text of two
// bytes, as the writer's side texts are). Any other keyword is a whole text of 4 bytes that names
// nothing.
std::size_t WholeMessageLength(std::string_view text);

// Bytes 1-4 of the text, or all of it when it is shorter. Only InitKeyword and MoveKeyword name a
// message.
std::string_view Keyword(std::string_view text);

// The bytes of `field` in `text`: empty when the field starts past the end, cut short at the end.
std::string_view CutField(std::string_view text, Field field);

// Reads a number field: blanks (0x20 only) first, then an optional sign and decimal digits that run
// to the end, or "$", "x", "X", "0x", "0X" and unsigned hex digits. Anything else, and any value
// beyond 32 bits, throws ConversionError.
int ConvertNumber(std::string_view field);

}  // namespace reversi
