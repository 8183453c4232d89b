/*
 * Checks cell names and move lines, the short form that holds nothing but the moves. The cell
 * tests turn coordinates into names and back; the line tests write a game, read the line and
 * compare. The recurring point is the pass: one that the reader can work out from the rules is
 * left out, and others are spelled "--". Since a line carries no board, the size is handed over
 * separately and the game has to begin at the usual start position.
 */
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/MoveNotation.h"
#include "support/Positions.h"
#include "support/SameGame.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <string>

namespace reversi {
namespace {

using testing::ExpectSameGame;

// Only a to z are changed, by their range, so digits pass through and the result does not depend
// on the locale.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

TEST(MoveNotationTest, CellsAreNamedByColumnLetterAndRowNumberUpToTheEdges)
{
    // Coordinates start at 0 and row numbers at 1, so (0, 19) is a20. The letters run without a
    // gap up to t for column 19, the last one on the largest board.
    const struct {
        int x;
        int y;
        const char* name;
    } cases[] = {{0, 0, "a1"}, {3, 2, "d3"}, {19, 0, "t1"}, {0, 19, "a20"}, {9, 9, "j10"}, {19, 19, "t20"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CellName(c.x, c.y), c.name);
        EXPECT_EQ(ReadCellName(c.name, 20), (Cell{c.x, c.y}));
        EXPECT_EQ(ReadCellName(Upper(c.name), 20), (Cell{c.x, c.y}));
    }
    EXPECT_EQ(ReadCellName("h8", 8), (Cell{7, 7}));
    EXPECT_EQ(ReadCellName("d4", 4), (Cell{3, 3}));
}

TEST(MoveNotationTest, NamesOffTheBoardOrNoCellAreRefused)
{
    // A letter followed by a number without a leading zero is a cell's name, and at worst off the
    // board; anything else is no cell. A row number too big for 32 bits still counts as off the
    // board, and its long name is cut in the message. The literal with \xC3\xA9 is split so that
    // the 3 is not read as part of the escape.
    const struct {
        const char* name;
        int size;
        const char* problem;
    } cases[] = {
        {"i1", 8, "'i1' is off the 8 x 8 board"},
        {"a9", 8, "'a9' is off the 8 x 8 board"},
        {"e4", 4, "'e4' is off the 4 x 4 board"},
        {"u1", 20, "'u1' is off the 20 x 20 board"},
        {"T21", 20, "'T21' is off the 20 x 20 board"},
        {"a1000000000000", 20, "'a10000000000...' is off"},
        {"a0", 8, "'a0' is no cell"},
        {"a01", 8, "'a01' is no cell"},
        {"3d", 8, "'3d' is no cell"},
        {"d", 8, "'d' is no cell"},
        {"", 8, "'' is no cell"},
        {"d3x", 8, "'d3x' is no cell"},
        {"\xC3\xA9" "3", 8, "'\xC3\xA9" "3' is no cell"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::ThrownText<GameRecordError>([&] { ReadCellName(c.name, c.size); }).find(c.problem), 0u)
            << c.name;
    // Without a move number the message starts at the name itself, as the cases above require; the
    // third argument puts "move 5: " in front.
    EXPECT_EQ(testing::ThrownText<GameRecordError>([] { ReadCellName("i1", 8, 5); }), "move 5: 'i1' is off the 8 x 8 board");
}

// On 4 x 4 White has no legal move after these nine moves; Black plays on after White's pass.
constexpr const char* LineWithAForcedPass = "b4a2a1c4d4d3d2b1a4c1";

TEST(MoveNotationTest, AForcedPassIsLeftOutOfTheLineAndPutBackOnReading)
{
    const Game game = ReadMoveLine(LineWithAForcedPass, 4);
    // The line names ten cells but the game has eleven moves: White's pass is put back at index 9,
    // and c1 becomes Black's.
    ASSERT_EQ(game.moves().size(), 11u);
    EXPECT_EQ(game.moves()[9], Move::Pass(White));
    EXPECT_EQ(game.moves()[10].colour, Black);
    EXPECT_EQ(WriteMoveLine(game), LineWithAForcedPass);
    // As other programs and people write it: upper case, blanks, the pass spelled out.
    for (const char* line : {"B4 A2 A1 C4 D4 D3 D2 B1 A4 C1", "b4a2a1c4\nd4d3d2b1a4--c1", "b4 a2 a1 c4 d4 d3 d2 b1 a4 PA c1"})
        ExpectSameGame(ReadMoveLine(line, 4), game);
}

TEST(MoveNotationTest, PassesTheReaderCannotPutBackAreWritten)
{
    // The two passes that end a game.
    const Game ended = testing::RandomWholeGame(5, 4);
    // Nothing follows the last two passes that would show they are missing, so both are written,
    // as "--" twice.
    const std::string line = WriteMoveLine(ended);
    EXPECT_TRUE(line.ends_with("----")) << line;
    ExpectSameGame(ReadMoveLine(line, 5), ended);

    // A pass by choice.
    Game choice = Game::NewGame(6);
    // Black could have moved here, so a reader would not work this pass out by itself and the line
    // has to say it.
    choice.play(Move::Pass(Black));
    choice.play({White, 1, 2, std::nullopt});
    EXPECT_EQ(WriteMoveLine(choice), "--b3");
    ExpectSameGame(ReadMoveLine("--b3", 6), choice);

    // White to move at the start: Black gave up its turn.
    Game whiteFirst = Game::NewGame(6);
    // The turn is changed without a pass being played, yet the line is the same "--b3" as above.
    // It would read back with Black's pass as a move, so only the text is compared.
    whiteFirst.setSideToMove(Side::White);
    whiteFirst.play({White, 1, 2, std::nullopt});
    EXPECT_EQ(WriteMoveLine(whiteFirst), "--b3");
}

TEST(MoveNotationTest, OnlyAGameFromTheStartPositionHasALine)
{
    // This game is built from a given board, but the board equals the usual start, so it has a
    // line, empty because nothing was played. One more stone at a1 is enough to be refused.
    const Game setUp(Game::NewGame(6).positionAfter(0), Side::Black);
    EXPECT_EQ(WriteMoveLine(setUp), "");
    BoardModel other = setUp.startPosition();
    other.board.at(0, 0) = Black;
    EXPECT_NE(testing::ThrownText<GameRecordError>([&] { WriteMoveLine(Game(other, Side::Black)); }).find("set-up position"),
              std::string::npos);
}

TEST(MoveNotationTest, BadLinesAreRefusedWithWhatIsWrongAndTheMoveNumber)
{
    // Each message has to begin with the expected words. A letter without a number is reported
    // alone, so "b4zz" complains of 'z' and not of 'zz'. Faults of the size or the text as a whole
    // carry no move number.
    const struct {
        std::string line;
        int size;
        const char* problem;
    } cases[] = {
        {"a1", 4, "move 1: Black plays a1, which is not a legal move"},
        {"b4b4", 4, "move 2: White plays b4, which is not a legal move"},
        {"b4 e1", 4, "move 2: 'e1' is off the 4 x 4 board"},
        {"b4zz", 4, "move 2: 'z' is no cell"},
        {"b4; a2", 4, "move 2: ';' is no cell"},
        {"b4", 3, "board size 3 is outside 4..20"},
        {"b4", 21, "board size 21 is outside 4..20"},
        {"b4\x01", 4, "not text: byte 0x01 at offset 2"},
        {std::string(MaxGameTextBytes + 1, ' '), 4, "too large"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::ThrownText<GameRecordError>([&] { ReadMoveLine(c.line, c.size); }).find(c.problem), 0u);
}

}  // namespace
}  // namespace reversi
