/*
 * Builds the two texts of a network match and cuts received ones back into fields. Writing pads
 * each number so that the fields land where the Field constants look for them; reading cuts by
 * those constants and then converts. Nothing is stored between calls, and the cut views point into
 * the caller's text, which must outlive them.
 */
#include "net/MatchMessages.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

namespace reversi {

namespace {

// A number right-aligned in four places, as "%4d" writes it; wider when it needs more.
std::string FourWide(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%4d", value);
    return buffer;
}

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of `digits`: one or more digits of `base` and nothing else, no greater than `limit`.
std::optional<long long> ReadDigits(std::string_view digits, int base, long long limit)
{
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checked after every digit, so a long run of digits stops before value can overflow.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// How many bytes of `rest` announce a hex number; 0 for a decimal one.
std::size_t HexPrefixLength(std::string_view rest)
{
    // Tested before the decimal fallback: "0x1F" starts with a plain 0 and would otherwise be read
    // as decimal and refused at the x.
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    return 0;
}

std::string ConversionText(std::string_view field)
{
    return "'" + std::string(field) + "' is not a valid integer value";
}

}  // namespace

ConversionError::ConversionError(std::string_view field)
    : std::runtime_error(ConversionText(field)), text_(ConversionText(field))
{
}

std::string InitMessage(int size, std::string_view sideText)
{
    return std::string(InitKeyword) + " " + FourWide(size) + " " + std::string(sideText);
}

std::string MoveMessage(char colourLetter, int x, int y)
{
    return std::string(MoveKeyword) + colourLetter + FourWide(x) + " " + FourWide(y);
}

std::size_t WholeMessageLength(std::string_view text)
{
    const std::string_view keyword = Keyword(text);
    // A text under 4 bytes gives a cut keyword that matches neither name, so this length stays and
    // the answer is 0.
    std::size_t length = FieldEnd(KeywordField);
    if (keyword == MoveKeyword)
        length = FieldEnd(MoveYField);
    else if (keyword == InitKeyword)
        length = FieldEnd(InitSideField);
    return text.size() >= length ? length : 0;
}

std::string_view Keyword(std::string_view text)
{
    return CutField(text, KeywordField);
}

std::string_view CutField(std::string_view text, Field field)
{
    const auto start = static_cast<std::size_t>(field.position - 1);
    if (start >= text.size())
        return {};
    return text.substr(start, static_cast<std::size_t>(field.count));
}

int ConvertNumber(std::string_view field)
{
    // For a field of blanks only the search gives npos; min turns that into the field's size,
    // leaving an empty rest that ReadDigits refuses.
    std::string_view rest = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    std::optional<long long> value;
    if (const std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
        value = ReadDigits(rest.substr(prefix), 16, INT_MAX);
    } else {
        const bool negative = rest.starts_with('-');
        if (negative || rest.starts_with('+'))
            rest.remove_prefix(1);
        // A negative number may reach 2147483648, one more than a positive one, so INT_MIN still
        // converts; widening comes before the negation because int cannot hold that value.
        value = ReadDigits(rest, 10, negative ? -static_cast<long long>(INT_MIN) : INT_MAX);
        if (value && negative)
            value = -*value;
    }
    if (!value)
        throw ConversionError(field);
    return static_cast<int>(*value);
}

}  // namespace reversi
