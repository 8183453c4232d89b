#include "FuzzCheck.h"
#include "net/MatchMessages.h"
#include "net/MessageAssembler.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Any bytes as a received text: the keyword and every field are cut inside the text, and every
// number field either converts to the value its digits spell or fails with the fixed text that
// shows the field as cut. Numbers taken from the input are written into both messages and must
// read back. The text, read in pieces whose lengths its own bytes choose, makes the same message
// as in one read, and a message is whole from the first of its bytes that makes it so.

namespace {

using reversi::fuzz::Require;
using namespace reversi;

constexpr Field AllFields[] = {KeywordField, InitSizeField, InitSideField, MoveLetterField, MoveXField, MoveYField};

// Reads `digits` in `base` with the standard library: all of it must be digits.
std::optional<long long> StandardDigits(std::string_view digits, int base)
{
    if (digits.empty() || digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size() || value > 1ULL + INT_MAX)
        return std::nullopt;
    return static_cast<long long>(value);
}

// What a number field means, worked out independently of the program's reader: blanks, then
// a hex prefix and unsigned hex digits, or an optional sign and decimal digits; 32 bits at most.
std::optional<int> ExpectedNumber(std::string_view field)
{
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (field.starts_with(prefix)) {
            const auto value = StandardDigits(field.substr(prefix.size()), 16);
            return value && *value <= INT_MAX ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
        }
    }
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+'))
        field.remove_prefix(1);
    const auto value = StandardDigits(field, 10);
    if (!value || *value > (negative ? 1LL + INT_MAX : INT_MAX))
        return std::nullopt;
    return static_cast<int>(negative ? -*value : *value);
}

void CheckConversion(std::string_view field)
{
    const std::optional<int> expected = ExpectedNumber(field);
    try {
        const int value = ConvertNumber(field);
        Require(expected == value, "a field converts to the value its digits spell");
    } catch (const ConversionError& error) {
        Require(!expected, "a field that spells a number converts");
        Require(error.text() == "'" + std::string(field) + "' is not a valid integer value",
                "the conversion error shows the field exactly as cut");
    }
}

void CheckCuts(std::string_view text)
{
    Require(Keyword(text) == text.substr(0, 4), "the keyword is the first four bytes");
    for (const Field field : AllFields) {
        const std::string_view cut = CutField(text, field);
        const auto start = static_cast<std::size_t>(field.position - 1);
        Require(cut == (start < text.size() ? text.substr(start, field.count) : std::string_view{}),
                "a field is the bytes at its place, cut short at the end");
        CheckConversion(cut);
    }
    CheckConversion(text);
}

// A number in four places, -999..9999, from four bytes of the input.
int FourPlaces(const char* bytes)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, bytes, sizeof raw);
    return static_cast<int>(raw % 10999) - 999;
}

// Numbers of four places are written in their fields and read back, whatever the letter and the
// side text.
void CheckWrittenMessages(std::string_view text)
{
    if (text.size() < 9)
        return;
    const int x = FourPlaces(text.data());
    const int y = FourPlaces(text.data() + 4);
    const char letter = text[8];
    const std::string side(text.substr(9));

    const std::string move = MoveMessage(letter, x, y);
    Require(move.size() == 14 && Keyword(move) == MoveKeyword, "a move on any board is 14 bytes");
    Require(WholeMessageLength(move) == move.size(), "a written move is whole");
    Require(CutField(move, MoveLetterField) == std::string_view(&letter, 1), "the letter reads back");
    Require(ConvertNumber(CutField(move, MoveXField)) == x && ConvertNumber(CutField(move, MoveYField)) == y,
            "a written move reads back");

    const std::string init = InitMessage(x, side);
    Require(Keyword(init) == InitKeyword && ConvertNumber(CutField(init, InitSizeField)) == x,
            "a written size reads back");
    Require(CutField(init, InitSideField) == std::string_view(side).substr(0, 2), "the side text reads back");
    Require(WholeMessageLength(init) == (side.size() >= 2 ? 12 : 0), "an init with a side of two bytes is whole");
}

// The whole message at the start of `text` is its shortest whole prefix, and more bytes do not
// change it.
void CheckWholeLength(std::string_view text)
{
    const std::size_t length = WholeMessageLength(text);
    Require(length <= text.size() && length <= LongestWholeMessage, "a whole message lies within the text");
    if (length == 0)
        return;
    Require(WholeMessageLength(text.substr(0, length)) == length, "the message alone is whole");
    Require(WholeMessageLength(text.substr(0, length - 1)) == 0, "one byte fewer is not whole");
}

// What an assembler hands on once the pieces are in and the wait is given up.
std::string Assembled(MessageAssembler& assembler)
{
    assembler.giveUp();
    return assembler.hasMessage() ? assembler.take() : std::string();
}

void CheckAssembly(std::string_view text)
{
    MessageAssembler oneRead;
    oneRead.add(text);
    const std::string message = Assembled(oneRead);
    const std::size_t length = WholeMessageLength(text);
    Require(message == (length > 0 ? text.substr(0, length) : text), "one read makes its whole message, or itself");

    MessageAssembler inPieces;
    for (std::size_t at = 0; at < text.size() && !inPieces.hasMessage();) {
        const std::size_t pieceLength = 1 + static_cast<std::uint8_t>(text[at]) % 7;
        inPieces.add(text.substr(at, pieceLength));
        at += pieceLength;
    }
    Require(Assembled(inPieces) == message, "pieces make the message of one read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckCuts(text);
    CheckWrittenMessages(text);
    CheckWholeLength(text);
    CheckAssembly(text);
    return 0;
}
