/*
 * Pins the text of the two match messages in both directions: the bytes that are written, and how
 * received bytes are measured, cut into fields and turned into numbers. Mostly tables of literal
 * input and expected result, so a new case is one more row. One test joins the steps by writing a
 * number, cutting it out and converting it back.
 */
#include "net/MatchMessages.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::ThrownText;

struct WrittenCase {
    std::string written;
    std::string bytes;
};

TEST(MatchMessagesTest, WritesBothMessagesByteForByte)
{
    // Numbers are padded on the left to four places after a separating blank, so 6 in an init
    // follows four blanks. 12345 needs five places and is written whole, which moves the side one
    // byte on.
    const std::vector<WrittenCase> cases{
        {InitMessage(6, WhiteSideText), "\x49\x4E\x49\x54\x20\x20\x20\x20\x36\x20\xA5\xD5"},
        {InitMessage(20, BlackSideText), "\x49\x4E\x49\x54\x20\x20\x20\x32\x30\x20\xB6\xC2"},
        {InitMessage(6, "typed side"), "INIT    6 typed side"},
        {InitMessage(6, ""), "INIT    6 "},
        {InitMessage(12345, BlackSideText), "INIT 12345 \xB6\xC2"},
        {MoveMessage('B', 3, 1), "\x41\x49\x47\x4F\x42\x20\x20\x20\x33\x20\x20\x20\x20\x31"},
        {MoveMessage('W', 0, 19), "\x41\x49\x47\x4F\x57\x20\x20\x20\x30\x20\x20\x20\x31\x39"},
    };
    for (const auto& [written, bytes] : cases)
        EXPECT_EQ(written, bytes);
}

struct CutCase {
    std::string text;
    Field field;
    std::string cut;
};

TEST(MatchMessagesTest, CutsFieldsAtFixedPlacesAndStopsAtTheEnd)
{
    // Counted from 0, the letter is at 4, x at 5 to 8, a blank at 9 and y at 10 to 13. In an init
    // the size is at 5 to 8 and the side at 10 and 11, so "more" lies outside.
    const std::string move = "AIGOB   3   17";
    const std::string init = "INIT   20 \xB6\xC2more";
    // A short text gives what it has: "AIGOB  3" ends at place 7, so x is cut as three bytes. A
    // position past the end gives an empty string, where std::string::substr would throw.
    const std::vector<CutCase> cases{
        {move, KeywordField, "AIGO"},
        {move, MoveLetterField, "B"},
        {move, MoveXField, "   3"},
        {move, MoveYField, "  17"},
        {init, InitSizeField, "  20"},
        {init, InitSideField, "\xB6\xC2"},
        {"INIT    6 \xB6", InitSideField, "\xB6"},
        {"INIT    6", InitSideField, ""},
        {"AIGOB  3", MoveXField, "  3"},
        {"AIGO", MoveLetterField, ""},
        {"AIG", KeywordField, "AIG"},
        {"", KeywordField, ""},
        {"abc", Field{9, 4}, ""},
    };
    for (const auto& [text, field, cut] : cases)
        EXPECT_EQ(CutField(text, field), cut) << text << " at " << field.position;
    EXPECT_EQ(Keyword("aigoB   3    1"), "aigo");
    EXPECT_EQ(Keyword("IN"), "IN");
}

struct LengthCase {
    std::string text;
    std::size_t length;
};

TEST(MatchMessagesTest, KeywordTellsHowManyBytesMakeAWholeMessage)
{
    // 0 means that more bytes are needed. "INI" can still become a keyword and waits, while four
    // bytes that spell neither keyword count as whole at once, with length 4. An init is whole at
    // 10 + 2 = 12 bytes, however long its side text.
    const std::vector<LengthCase> cases{
        {"", 0},
        {"AIG", 0},
        {"AIGO", 0},
        {"AIGOB   3    ", 0},
        {"AIGOB   3    1", 14},
        {"AIGOB   3    1AIGOW   2    4", 14},
        {"INIT", 0},
        {"INIT    6 \xA5", 0},
        {"INIT    6 \xA5\xD5", 12},
        {"INIT    6 typed side", 12},
        {"INI", 0},
        {"aigoB   3    1", 4},
        {std::string("\xB6\xC2\0\xFF", 4), 4},
    };
    for (const auto& [text, length] : cases)
        EXPECT_EQ(WholeMessageLength(text), length) << "'" << text << "'";
    EXPECT_EQ(LongestWholeMessage, MoveMessage('B', 19, 19).size());
}

struct NumberCase {
    std::string field;
    int value;
};

TEST(MatchMessagesTest, ConvertsDecimalAndHexFields)
{
    const std::vector<NumberCase> cases{
        {"   7", 7},   {"  +7", 7},    {"  -1", -1},  {"0007", 7},    {"  99", 99},
        {"   0", 0},   {"$1F", 31},    {"0x1F", 31},  {"0X1f", 31},   {"x1F", 31},
        {"  Xa", 10},  {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(ConvertNumber(field), value) << "'" << field << "'";
}

TEST(MatchMessagesTest, EveryNumberWrittenInFourPlacesReadsBack)
{
    // -999 and 9999 are the widest values that fit; a fifth character would fall outside the cut.
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (int value = -999; value <= 9999; ++value)
        ASSERT_EQ(ConvertNumber(CutField(MoveMessage('B', value, 0), MoveXField)), value);
}

TEST(MatchMessagesTest, RefusesAnythingElseNamingTheFieldAsCut)
{
    // $80000000 is 2147483648, one above the largest int, and must not wrap to a negative number.
    // The literal is split because \07 would be read as one octal escape.
    const std::vector<std::string> fields{
        "7   ", "+ 7", "", "    ", "\t  7", "  -", "$", "0x", "-$1", "+0x1", "1-2", "  1x",
        "\xB6\xC2", "2147483648", "-2147483649", "$80000000", std::string("  \0" "7", 4), std::string(1, '\0'),
    };
    for (const std::string& field : fields) {
        EXPECT_EQ(ThrownText<ConversionError>([&] { ConvertNumber(field); }),
                  "'" + field + "' is not a valid integer value");
    }
}

TEST(MatchMessagesTest, FourBlanksShowAsFourBlanksInTheError)
{
    EXPECT_EQ(ThrownText<std::runtime_error>([] { ConvertNumber("    "); }),
              "'    ' is not a valid integer value");
}

}  // namespace
}  // namespace reversi
