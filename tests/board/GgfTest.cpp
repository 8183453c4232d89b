/*
 * Checks the GGF reader and writer against each other and against fixed texts: a game is played
 * move by move or read, written out, and compared with what reads back. Played and GameWithAPass
 * supply the expected game, while StandardBoard and ServerRecord supply text that should yield it.
 * Refusals are checked through GameRecordError, by a piece of its message and by its move number,
 * which is 0 when the fault is tied to no move. Where a text holds several games, calls count them
 * from 0 and messages from 1.
 */
#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "support/Positions.h"
#include "support/SameGame.h"
#include "support/ScratchFolder.h"
#include "support/ThrownText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::ExpectSameGame;

namespace fs = std::filesystem;

// The standard Othello start, as game servers write it.
const std::string StandardBoard =
    "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]";

// Plays `names` ("f5", or "--" for a pass) by turns from `start`, without the readers.
Game Played(Game game, const std::vector<std::string>& names)
{
    // The colour is asked of the game before each move, so {"f5", "--"} makes the pass White's. A
    // forced pass has to be listed too, because nothing in this loop puts one in.
    for (const std::string& name : names) {
        const char colour = Colour(game.sideToMove());
        if (name == "--") {
            game.play(Move::Pass(colour));
        } else {
            // A name off this board throws here, but an illegal move does not: play() takes it
            // unchecked, so the lists of names have to be legal games themselves.
            const Cell cell = ReadCellName(name, game.board().BoardSize);
            game.play({colour, cell.x, cell.y, std::nullopt});
        }
    }
    return game;
}

// The start is read from a record because Game::NewGame lays the centre out the other way round.
// Here Black opens with f5, over White's e5 to Black's d5; on NewGame(6) Black opens with b4,
// which needs White on c4 and Black on d4.
Game StandardStart() { return ReadGgf("(;GM[Othello]" + StandardBoard + ";)").game; }

// A short game from the standard start in which Black, without a legal move, passes at move 9.
Game GameWithAPass()
{
    // Eleven moves, counting the pass: the pass is moves()[8] and Black's b6 is moves()[10],
    // indices that the tests of kept notes use. The game is not over after b6, so it has no result
    // of its own.
    return Played(StandardStart(), {"f5", "f6", "c4", "g5", "h5", "h4", "f7", "h6", "--", "c5", "b6"});
}

TEST(GgfTest, RecordsInTheFormsOtherProgramsWriteRead)
{
    // All four forms hold the same eleven moves and differ only in dress. The tags show what is
    // kept apart: TY[8] only repeats the board's size and so is not among the others, and a
    // comment before the first move belongs to the record, while C[opening] after B[f5] does not
    // appear in the record's tags.
    const struct {
        const char* form;
        std::string record;
        RecordTags tags;
    } cases[] = {
        {"a game server's: upper case, evals and times, ratings and clocks",
         "(;GM[Othello]PC[GGS/os]DT[2003.12.15_13:24:03.MST]PB[alpha]PW[beta]RB[1850.12]RW[2011.00]"
         "TI[05:00//02:00]TY[8]RE[+2.000]" + StandardBoard +
             "B[F5//0.01]W[F6/-1.50/2.31]B[C4//0.02]W[G5/0.00/1.00]B[H5]W[H4]B[F7]W[H6]B[PA//0.00]"
             "W[C5]B[B6/3];)",
         {"GGS/os", "2003.12.15_13:24:03.MST", "alpha", "beta", "+2.000",
          {{"RB", "1850.12"}, {"RW", "2011.00"}, {"TI", "05:00//02:00"}}}},
        {"a desktop program's: one property a line, comments, tags it alone knows, escapes",
         R"ggf((;GM[othello]
PC[home \] study]
DT[2024.01.02]
PB[Anna \\ Lee]PW[Computer, depth 4]
C[a comment with [brackets\] inside]
KM[0] TY[8]
BO[8 ---------------------------O*------*O--------------------------- *]
B[f5]C[opening]W[f6] B[c4] W[g5] B[h5] W[h4] B[f7] W[h6] B[pa] W[c5] B[b6]
;))ggf",
         {"home ] study", "2024.01.02", "Anna \\ Lee", "Computer, depth 4", "",
          {{"C", "a comment with [brackets] inside"}, {"KM", "0"}}}},
        {"passes left out where the side has no legal move",
         "(;GM[Othello]" + StandardBoard + "B[f5]W[f6]B[c4]W[g5]B[h5]W[h4]B[f7]W[h6]W[c5]B[b6];)",
         {}},
        {"a file of records, with a byte order mark and line breaks before the first",
         "\xEF\xBB\xBF\r\n  (;GM[Othello]PB[first]" + StandardBoard +
             "B[f5]W[f6]B[c4]W[g5]B[h5]W[h4]B[f7]W[h6]B[PA]W[c5]B[b6];)\r\n(;GM[Othello]PB[second]" +
             StandardBoard + "B[f5];)\r\n",
         {"", "", "first", "", ""}},
    };
    // One expected game serves all the forms. It carries no annotations, so the evaluations in the
    // first form must not count as a difference between games.
    const Game expected = GameWithAPass();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const GameRecord read = ReadGgf(c.record);
        ExpectSameGame(read.game, expected);
        EXPECT_EQ(read.tags, c.tags);
    }
    // Guards the table itself: were the ninth move no pass, the form that leaves it out would
    // prove nothing about putting passes back.
    EXPECT_TRUE(expected.moves()[8].isPass());
}

TEST(GgfTest, EveryGameWrittenAsARecordOrALineReadsBackTheSameOnEverySize)
{
    // The place and the black name hold a bracket and a backslash, which have to be escaped in the
    // record. The result is left empty so that the writer has to work it out.
    const RecordTags tags{"home ] x", GgfDate(0), "a \\ b", "Computer, depth 4", ""};
    for (int size = MinBoardSize; size <= MaxBoardSize; ++size) {
        SCOPED_TRACE(size);
        const Game random = testing::RandomWholeGame(size, static_cast<std::uint32_t>(size));
        // Two passes by choice in the middle, besides the forced ones at the end.
        std::vector<Move> moves = random.moves();
        // After two moves Black is to move again, so a pass by each side leaves the turn and the
        // board as they were and the later moves stay legal. Two passes in a row must therefore
        // not end the reading while moves follow.
        moves.insert(moves.begin() + 2, {Move::Pass(Black), Move::Pass(White)});
        // The random game already holds its own moves, so the lengthened list is played again from
        // a fresh start.
        Game game = Game::NewGame(size);
        for (const Move& move : moves)
            game.play(move);

        const std::string record = WriteGgf(game, tags);
        // The first line break has to be the last character, which proves both that the record
        // ends in one and that none stands inside it.
        EXPECT_EQ(record.find('\n'), record.size() - 1) << "one record, one line";
        const GameRecord read = ReadGgf(record);
        ExpectSameGame(read.game, game);
        // The tags are compared one by one because they do not come back equal as a whole: the
        // result went in empty and comes back filled.
        EXPECT_EQ(read.tags.place, tags.place);
        EXPECT_EQ(read.tags.black, tags.black);
        EXPECT_EQ(read.tags.white, tags.white);
        EXPECT_EQ(read.tags.date, "1970.01.01_00:00:00.UTC");
        EXPECT_EQ(read.tags.result, GgfResult(game));
        EXPECT_NE(read.tags.result, "") << "the game was played to its end";

        ExpectSameGame(ReadMoveLine(WriteMoveLine(game), size), game);
    }
}

TEST(GgfTest, ASetUpPositionWithWhiteToMoveReadsBack)
{
    // White's a2 is cell (0, 1); it turns b2 and c2, which lie between it and White's d2. In the
    // record the start position stands before that move, with `*` for Black and `O` for White, and
    // the last mark `O` says that White begins.
    Game game(ParseBoardText("...../.BBW./.WWB./.BW../.....", 5), Side::White);
    game.play({White, 0, 1, std::nullopt});
    const std::string record = WriteGgf(game, {});
    EXPECT_NE(record.find("TY[5]BO[5 ----- -**O- -OO*- -*O-- ----- O]W[a2];)"), std::string::npos) << record;
    ExpectSameGame(ReadGgf(record).game, game);
}

TEST(GgfTest, OfRecordsWrittenOneAfterAnotherTheFirstIsRead)
{
    // The two games differ in size, so a reader that took the board of one record and the moves of
    // the other could not pass.
    const Game first = testing::RandomWholeGame(6, 1);
    const Game second = testing::RandomWholeGame(10, 2);
    const std::string text = WriteGgf(first, {"", "", "one", "", ""}) + WriteGgf(second, {"", "", "two", "", ""});
    const GameRecord read = ReadGgf(text);
    ExpectSameGame(read.game, first);
    EXPECT_EQ(read.tags.black, "one");
}

// A game server's record of a game of `black` and `white`, with ratings, clocks, the evaluation and
// the time of each move, a comment on a move and a tag of the server's own.
std::string ServerRecord(const std::string& black, const std::string& white, const std::string& result)
{
    // The moves are those of GameWithAPass. TY[s8r18] says more than the board's size, so unlike
    // TY[8] it has to survive a rewrite, and the escaped bracket in XX must be read as part of the
    // value "a ] b".
    return "(;GM[Othello]PC[GGS/os]DT[2003.12.15_13:24:03.MST]PB[" + black + "]PW[" + white +
           "]RB[1850.12]RW[2011.00]TI[05:00//02:00]TY[s8r18]RE[" + result + "]" + StandardBoard +
           "B[F5//0.01]C[the usual]W[F6/-1.50/2.31]B[C4//0.02]W[G5/0.00/1.00]B[H5]W[H4]B[F7]W[H6]B[PA//0.00]"
           "W[C5]B[B6/3]XX[a \\] b];)";
}

// The two records of a synchronised game as the servers write them, the count of them first.
const std::string Synchronised = "2 " + ServerRecord("alpha", "beta", "+2.000") + ServerRecord("beta", "alpha", "-2.000");

TEST(GgfTest, EveryGameOfATextIsListedAndReadsByItsNumber)
{
    // The last two numbers are the board's size and the count of moves. That count includes
    // passes, hence 11 here.
    const GameSummary first{"alpha", "beta", "2003.12.15_13:24:03.MST", "+2.000", 8, 11};
    const GameSummary second{"beta", "alpha", "2003.12.15_13:24:03.MST", "-2.000", 8, 11};
    const Game ended = testing::RandomWholeGame(6, 4);
    // Written without tags, this game has no names and no date to list, but its result is there
    // because the writer counts it for a finished game.
    const GameSummary ownGame{"", "", "", GgfResult(ended), 6, static_cast<int>(ended.moves().size())};
    const struct {
        const char* form;
        std::string text;
        std::vector<GameSummary> games;
    } cases[] = {
        {"one record", ServerRecord("alpha", "beta", "+2.000"), {first}},
        {"records one after another", WriteGgf(ended, {}) + "\n" + ServerRecord("alpha", "beta", "+2.000") + "\n", {ownGame, first}},
        {"the servers' count", Synchronised, {first, second}},
        {"a count after a byte order mark, line breaks between the records",
         "\xEF\xBB\xBF\r\n3\r\n" + ServerRecord("alpha", "beta", "+2.000") + "\r\n" + WriteGgf(ended, {}) + "\r\n" +
             ServerRecord("beta", "alpha", "-2.000") + "\r\n",
         {first, ownGame, second}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(ListGgfGames(c.text), c.games);
        // Each listed game is also read by its index, so the list and the reader have to agree on
        // where every record begins.
        for (std::size_t i = 0; i < c.games.size(); ++i) {
            const GameRecord read = ReadGgf(c.text, i);
            EXPECT_EQ(read.tags.black, c.games[i].black);
            EXPECT_EQ(static_cast<int>(read.game.moves().size()), c.games[i].moves);
        }
        // The index just past the end is asked for. With two games that is index 2, which the
        // message calls game 3.
        const std::string beyond = std::to_string(c.games.size() + 1);
        EXPECT_NE(testing::ThrownText<GameRecordError>([&] { ReadGgf(c.text, c.games.size()); })
                      .find("there is no game " + beyond + ": the text holds " + std::to_string(c.games.size()) + " game"),
                  std::string::npos);
    }
    ExpectSameGame(ReadGgf(Synchronised, 1).game, GameWithAPass());
}

// A listing has to go through the whole text, so a wrong count or a broken later record makes it
// fail. Reading game 0 needs only the first record and succeeds in each of these cases, with the
// same text.
TEST(GgfTest, AMiscountedOrBrokenTextIsRefusedWhileItsFirstGameStillReads)
{
    const std::string one = ServerRecord("alpha", "beta", "+2.000");
    const std::string illegal = "(;GM[Othello]" + StandardBoard + "B[f5]W[a1];)";
    // A fault inside a later record is reported with the record's number first and then the
    // move's, and moveNumber() still counts within that record. The count 99999999999 does not fit
    // in 32 bits, yet the message has to show it as written. The offset of "The end." is
    // one.size() + 1 because the line break before it is skipped.
    const struct {
        std::string text;
        std::string problem;
        int move;
    } cases[] = {
        {"3 " + one + one, "the count before the records says 3, but 2 follow", 0},
        {"1 " + one + one, "the count before the records says 1, but more follow", 0},
        {"99999999999 " + one + one, "says 99999999999, but 2 follow", 0},
        {one + illegal, "record 2: move 2: White plays a1, which is not a legal move", 2},
        {"2 " + one + "(;GM[Othello]" + StandardBoard + "B[f5]", "record 2: the record is cut short", 0},
        {one + "\n(;GM[Chess];)", "record 2: the record is a game of 'Chess'", 0},
        {one + "\nThe end.", "'The end.' at offset " + std::to_string(one.size() + 1) +
                                 ", where another record '(;' or the end of the text should follow record 1",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        try {
            ListGgfGames(c.text);
            ADD_FAILURE() << "listed";
        } catch (const GameRecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
            EXPECT_EQ(error.moveNumber(), c.move);
        }
        EXPECT_EQ(ReadGgf(c.text).tags.black, "alpha");
    }
    // Asking for the broken record itself gives the same prefix as the listing does.
    EXPECT_NE(testing::ThrownText<GameRecordError>([&] { ReadGgf(one + illegal, 1); }).find("record 2: move 2: "),
              std::string::npos);
    // A count of 0 is the exception: it contradicts even the first record, so here not even game 0
    // can be read.
    EXPECT_NE(testing::ThrownText<GameRecordError>([&] { ReadGgf("0 " + one); }).find("says 0, but more follow"),
              std::string::npos);
}

TEST(GgfTest, ATextOfMoreGamesThanTheCapIsRefused)
{
    // The smallest record that reads: a 4 x 4 board with no moves and no GM, which keeps a text of
    // 100000 games short.
    const std::string tiny = "(;BO[4 ---- -O*- -*O- ---- *];)";
    std::string text;
    for (std::size_t i = 0; i < MaxGamesInText; ++i)
        text += tiny;
    // Indices start at 0, so MaxGamesInText - 1 is the last game allowed. One more record then
    // makes both reading past the cap and listing fail.
    EXPECT_EQ(ReadGgf(text, MaxGamesInText - 1).game.startPosition().BoardSize, 4) << "the last game within the cap";
    text += tiny;
    EXPECT_NE(testing::ThrownText<GameRecordError>([&] { ReadGgf(text, MaxGamesInText); }).find("more than 100000 games"),
              std::string::npos);
    EXPECT_NE(testing::ThrownText<GameRecordError>([&] { ListGgfGames(text); }).find("more than 100000 games"),
              std::string::npos);
}

TEST(GgfTest, ARecordReadIsWrittenBackWholeAndMovesPlayedSinceWithoutNotes)
{
    const GameRecord opened = ReadGgf(ServerRecord("alpha", "beta", "+2.000"));
    // The order differs from the text read: RE moves up beside the other known tags and the rest
    // follow in their old order. Cells come out in lower case, while annotations, comments and the
    // XX tag stay with the moves they followed.
    const std::string written =
        "(;GM[Othello]PC[GGS/os]DT[2003.12.15_13:24:03.MST]PB[alpha]PW[beta]RE[+2.000]RB[1850.12]RW[2011.00]"
        "TI[05:00//02:00]TY[s8r18]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]"
        "B[f5//0.01]C[the usual]W[f6/-1.50/2.31]B[c4//0.02]W[g5/0.00/1.00]B[h5]W[h4]B[f7]W[h6]B[PA//0.00]"
        "W[c5]B[b6/3]XX[a \\] b];)\n";
    EXPECT_EQ(WriteGgf(opened.game, TagsToSave(opened, opened.game)), written);
    const GameRecord again = ReadGgf(written);
    EXPECT_EQ(again.tags, opened.tags);
    EXPECT_EQ(again.game.moves(), opened.game.moves()) << "the notes of the moves too";
    EXPECT_EQ(opened.game.moves()[8].notes.annotation, "//0.00");
    EXPECT_EQ(opened.game.moves()[10].notes.tags, (std::vector<RecordTag>{{"XX", "a ] b"}}));

    // goTo() only changes the position looked at. All eleven moves are still there, so the result
    // still belongs to this game.
    Game browsed = opened.game;
    browsed.goTo(4);
    EXPECT_EQ(TagsToSave(opened, browsed).result, "+2.000") << "going back changes no move";

    // After Black's b6 it is White's turn. A move added at the end makes the old result untrue,
    // but the notes of the eleven earlier moves have to stay.
    Game playedOn = opened.game;
    playedOn.play({White, 3, 2, std::nullopt});  // d3
    ASSERT_NO_THROW(CheckWritable(playedOn));
    std::string playedOnRecord = written;
    // "RE[+2.000]" is ten characters long, so exactly that tag goes.
    playedOnRecord.erase(playedOnRecord.find("RE[+2.000]"), 10);  // the game goes on
    // The record ends in ";)" and a line break, three characters, so the new move lands right
    // behind the XX tag and before the semicolon.
    playedOnRecord.insert(playedOnRecord.size() - 3, "W[d3]");
    EXPECT_EQ(WriteGgf(playedOn, TagsToSave(opened, playedOn)), playedOnRecord);

    // The count of moves stays at eleven, so comparing lengths would not notice the change. The
    // result has to go because the last move itself is another.
    Game otherLastMove = opened.game;
    otherLastMove.goTo(10);
    otherLastMove.play({Black, 2, 5, std::nullopt});  // c6 in place of b6
    ASSERT_NO_THROW(CheckWritable(otherLastMove));
    EXPECT_EQ(TagsToSave(opened, otherLastMove).result, "");
}

// Each refused tag would be taken for something else on reading: B for a move, PB for the black
// player's own field. An empty name or one with a digit is refused as well. An annotation is
// written straight after the cell, so "1.50" without its slash would run into it as f51.50.
TEST(GgfTest, KeptTagsThatWouldNotReadBackInTheirPlaceAreRefusedWhenWritten)
{
    const Game game = Played(StandardStart(), {"f5"});
    // The notes have to be on the move before it is played, so the game is built anew from the
    // start position for each case.
    const auto withNotes = [&](MoveNotes notes) {
        Game noted = StandardStart();
        Move move = game.moves().front();
        move.notes = std::move(notes);
        noted.play(move);
        return noted;
    };
    const auto keeping = [](RecordTag tag) {
        RecordTags tags;
        tags.others.push_back(std::move(tag));
        return tags;
    };
    const struct {
        Game game;
        RecordTags tags;
        const char* problem;
    } cases[] = {
        {game, keeping({"B", "f5"}), "the tag 'B' cannot be kept"},
        {game, keeping({"PB", "alpha"}), "the tag 'PB' cannot be kept"},
        {game, keeping({"", "x"}), "the tag '' cannot be kept"},
        {game, keeping({"T1", "x"}), "the tag 'T1' cannot be kept"},
        {withNotes({"1.50", {}}), {}, "move 1: the annotation '1.50' does not start with '/'"},
        {withNotes({"", {{"RE", "+2"}}}), {}, "move 1: the tag 'RE' cannot be kept"},
    };
    for (const auto& c : cases)
        EXPECT_NE(testing::ThrownText<GameRecordError>([&] { WriteGgf(c.game, c.tags); }).find(c.problem), std::string::npos)
            << c.problem;
}

TEST(GgfTest, AMoveHandedOverOutOfTurnIsWrittenAfterAPass)
{
    // Black's b4 turns c4. Black is then put on move again and plays d2, which turns d3 because d4
    // is Black's. A record has to alternate, so the writer fills White's missing turn with a pass.
    Game game = Game::NewGame(6);
    game.play({Black, 1, 3, std::nullopt});
    game.setSideToMove(Side::Black);  // as the side selector does
    ASSERT_TRUE(CanPlace(game.board(), Black, 3, 1));
    game.play({Black, 3, 1, std::nullopt});

    const std::string record = WriteGgf(game, {});
    EXPECT_NE(record.find("B[b4]W[PA]B[d2];)"), std::string::npos) << record;
    const Game read = ReadGgf(record).game;
    // The pass reads back as a move of its own, so the boards and the side to move are compared
    // rather than the two lists of moves.
    ASSERT_EQ(read.moves().size(), 3u);
    EXPECT_EQ(read.moves()[1], Move::Pass(White));
    EXPECT_EQ(read.board(), game.board());
    EXPECT_EQ(read.sideToMove(), Side::White);
}

TEST(GgfTest, TheResultCountsFromBlacksSideWithTheEmptyCellsForTheSideAhead)
{
    // Nine moves and the four starting stones leave 13 black stones and no white one. The 51 empty
    // cells go to Black as the side ahead, so 13 + 51 gives +64.00. In the same way four white
    // stones and 12 empty cells give -16.00, and 8 against 8 gives +0.00.
    const Game wipeOut = Played(StandardStart(), {"c4", "c3", "c2", "b4", "a5", "f4", "g4", "c5", "d6"});
    const struct {
        Game game;
        const char* result;
    } cases[] = {
        {wipeOut, "+64.00"},
        {Game(ParseBoardText("BBBB/BBBB/WWWW/WWWW", 4), Side::Black), "+0.00"},
        {Game(ParseBoardText("WW../WW../..../....", 4), Side::Black), "-16.00"},
        {Played(StandardStart(), {"f5", "f6"}), ""},
        {GameWithAPass(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GgfResult(c.game), c.result);
        const std::string record = WriteGgf(c.game, {});
        // An unfinished game has an empty result, and then not even the opening "RE[" may appear,
        // rather than an empty tag.
        const std::string tag = *c.result ? std::string("RE[") + c.result + "]" : "RE[";
        EXPECT_EQ(record.find(tag) != std::string::npos, *c.result != '\0') << record;
    }
    // The count would be +64.00, so finding +10.00:r shows that a given result takes precedence
    // over the counted one.
    EXPECT_NE(WriteGgf(wipeOut, {"", "", "", "", "+10.00:r"}).find("RE[+10.00:r]"), std::string::npos)
        << "a result given is written as it is";
}

TEST(GgfTest, BadRecordsAreRefusedWithWhatIsWrongAndTheMoveNumber)
{
    const std::string head = "(;GM[Othello]" + StandardBoard;
    std::string manyPasses = head;
    // With a limit of 2000 this writes 1001 pairs, 2002 passes, so the fault falls on move 2001.
    for (int i = 0; i < MaxReadMoves / 2 + 1; ++i)
        manyPasses += "B[PA]W[PA]";
    // The move is 0 for faults of the text, the board or the layout, and otherwise the number of
    // the move at fault, counted from 1. The bad bytes cover a broken sequence, an overlong form
    // and a surrogate, none of them valid UTF-8. The text with a zero byte is built with its
    // length of 14, since the literal would otherwise end at that byte. The 21 x 21 board has all
    // its 441 marks, so only its size can be at fault.
    const struct {
        std::string text;
        const char* problem;
        int move;
    } cases[] = {
        {"", "does not start with '(;'", 0},
        {"GM[Othello]", "does not start with '(;'", 0},
        {"Dear Anna, (;", "does not start with '(;'", 0},
        {"\x89PNG\r\n\x1A\n", "not text: byte 0x89 at offset 0", 0},
        {head + "PB[\xC3\x28];)", "not text: byte 0xC3", 0},
        {head + "PB[\xC0\xAF];)", "not text: byte 0xC0", 0},
        {head + "PB[\xED\xA0\x80];)", "not text: byte 0xED", 0},
        {std::string("(;GM[Othello]\0", 14) + ";)", "not text: byte 0x00 at offset 13", 0},
        {std::string(MaxGameTextBytes + 1, ' '), "too large", 0},
        {head + "B[f5]W[f6]", "cut short", 0},
        {head + "B[f5]W[f", "cut short", 0},
        {head + "B[f5];", "cut short", 0},
        {head + "B[f5]W", "cut short", 0},
        {"(;GM[Othello]PB[x\\", "cut short", 0},
        {"(;GM[Chess]" + StandardBoard + ";)", "a game of 'Chess', not Othello", 0},
        {"(;GM[Othello]PB[x];)", "no board (BO)", 0},
        {"(;GM[Othello]B[f5]" + StandardBoard + ";)", "before the board (BO)", 1},
        {head + StandardBoard + ";)", "two boards", 0},
        {"(;BO[3 --- -*O -O* *];)", "board size '3' is outside 4..20", 0},
        {"(;BO[21 " + std::string(441, '-') + " *];)", "board size '21' is outside 4..20", 0},
        {"(;BO[99999999999 *];)", "board size '99999999999' is outside 4..20", 0},
        {"(;BO[-------- *];)", "does not start with the board size", 0},
        {"(;BO[8 ------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *];)", "has 64 marks where the 8 x 8 board needs 65", 0},
        {"(;BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- ];)", "has 64 marks", 0},
        {"(;BO[8 -------- -------- -------- ---OX--- ---*O--- -------- -------- -------- *];)", "'X', which is none of", 0},
        {"(;BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- -];)", "side to move", 0},
        {head + "B[i1];)", "'i1' is off the 8 x 8 board", 1},
        {head + "B[f5]W[a9];)", "'a9' is off the 8 x 8 board", 2},
        {head + "B[f5]W[zz];)", "'zz' is no cell", 2},
        {head + "B[];)", "'' is no cell", 1},
        {head + "B[f5]W[f5];)", "White plays f5, which is not a legal move", 2},
        {head + "B[f5]W[a1];)", "White plays a1, which is not a legal move", 2},
        {head + "B[f5]B[f6];)", "Black plays f6, but White is to move", 2},
        {head + "W[PA];)", "White passes, but Black is to move", 1},
        {head + "B[f5]5;)", "'5;)' at offset", 0},
        {head + "B f5;)", "the property 'B' has no value", 0},
        {manyPasses + ";)", "past 2000 moves", MaxReadMoves + 1},
    };
    for (const auto& c : cases) {
        // One of the texts is longer than MaxGameTextBytes, so the trace shows no more than 80
        // characters of it.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            ReadGgf(c.text);
            ADD_FAILURE() << "read";
        } catch (const GameRecordError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
            EXPECT_EQ(error.moveNumber(), c.move);
            // A fault in a move must also name it at the very start of the message, not only
            // through moveNumber().
            if (c.move > 0) {
                EXPECT_TRUE(what.starts_with("move " + std::to_string(c.move) + ": ")) << what;
            }
        }
    }
}

TEST(GgfTest, AGameNoRecordCanHoldIsRefusedWhenWritten)
{
    // Both games can be made because play() checks neither the stone's mark nor the rules. The
    // writers are where such a game is stopped.
    Game foreign = Game::NewGame(6);
    foreign.play({'Q', 1, 3, std::nullopt});
    Game unchecked = Game::NewGame(6);
    unchecked.play({Black, 1, 3, std::nullopt});
    unchecked.play({White, 0, 0, std::nullopt});  // a partner's move is played unchecked
    const struct {
        Game game;
        const char* problem;
    } cases[] = {
        {foreign, "move 1: a stone 'Q'"},
        {unchecked, "move 2: White plays a1, which is not a legal move"},
        {Game(ParseBoardText("..../.BQ./.WB./....", 4), Side::Black), "start position holds a stone 'Q'"},
        {Game(), "no board"},
    };
    // The move line has to give the same reasons as the record. For the start position with a 'Q'
    // this means that the stone is named, although a set-up position has no move line anyway.
    for (const auto& c : cases) {
        EXPECT_NE(testing::ThrownText<GameRecordError>([&] { WriteGgf(c.game, {}); }).find(c.problem), std::string::npos);
        EXPECT_NE(testing::ThrownText<GameRecordError>([&] { WriteMoveLine(c.game); }).find(c.problem), std::string::npos);
    }
}

using GgfFileTest = testing::ScratchFolder;

TEST_F(GgfFileTest, AFileReadsOrItsErrorNamesTheFile)
{
    const Game game = testing::RandomWholeGame(8, 3);
    ExpectSameGame(ReadGgfFile(write("good.ggf", WriteGgf(game, {}))).game, game);
    const fs::path both = write("both.ggf", WriteGgf(Game::NewGame(4), {}) + WriteGgf(game, {}));
    ExpectSameGame(ReadGgfFile(both, 1).game, game);
    EXPECT_EQ(ListGgfFile(both).size(), 2u);

    // The file is made empty and then stretched to one byte over the limit, so no text of that
    // size has to be built.
    const fs::path huge = write("huge.ggf", "");
    fs::resize_file(huge, MaxGameTextBytes + 1);
    const struct {
        fs::path path;
        const char* problem;
        // The game to read, counted from 0. Only two.ggf sets it: its first record is sound, so
        // the missing board shows up only when game 1 is asked for.
        std::size_t game = 0;
    } cases[] = {
        {write("move.ggf", "(;GM[Othello]" + StandardBoard + "B[f5]W[a1];)"), ": move 2: White plays a1"},
        {write("binary.ggf", std::string("(;\0\0", 4)), ": not text: byte 0x00 at offset 2"},
        {write("letter.ggf", "Dear Anna,\n"), ": not a GGF record"},
        {write("two.ggf", "(;GM[Othello]" + StandardBoard + ";)(;GM[Othello];)"), ": record 2: the record has no board", 1},
        {huge, ": too large"},
        {folder_ / "missing.ggf", ": No such file or directory"},
        {folder_, ": not a plain file"},
        {"/dev/zero", ": not a plain file"},
    };
    // The message has to start with the path and go straight on to the reason. Listing must fail
    // with exactly the same words as reading. /dev/zero never ends, so it has to be refused by its
    // kind and not by its size.
    for (const auto& c : cases) {
        const std::string what = testing::ThrownText<GameRecordError>([&] { ReadGgfFile(c.path, c.game); });
        EXPECT_TRUE(what.starts_with(c.path.string() + c.problem)) << what;
        EXPECT_EQ(testing::ThrownText<GameRecordError>([&] { ListGgfFile(c.path); }), what);
    }
}

TEST(GgfTest, APastedTextIsARecordOrAMoveLine)
{
    // The 6 is the board size for a move line and has no say here: the record brings its own 8 x 8
    // board.
    const GameRecord record = ReadPastedGame("\n (;GM[Othello]PB[x]" + StandardBoard + "B[f5];)", 6);
    ExpectSameGame(record.game, Played(StandardStart(), {"f5"}));
    EXPECT_EQ(record.tags.black, "x");
    const GameRecord line = ReadPastedGame(" b4 b3\n", 6);
    ExpectSameGame(line.game, Played(Game::NewGame(6), {"b4", "b3"}));
    EXPECT_EQ(line.tags, RecordTags{});

    // A leading number alone does not make a record. "2 (;" is read as a count with records after
    // it, while "2 b4" is taken for a move line and fails on its first name.
    const GameRecord synchronised = ReadPastedGame(Synchronised, 6);
    ExpectSameGame(synchronised.game, GameWithAPass());
    EXPECT_EQ(synchronised.tags.black, "alpha");
    EXPECT_NE(testing::ThrownText<GameRecordError>([] { ReadPastedGame("2 b4", 6); }).find("move 1: '2' is no cell"),
              std::string::npos);
}

TEST(GgfTest, DatesAreWrittenInUtc)
{
    EXPECT_EQ(GgfDate(0), "1970.01.01_00:00:00.UTC");
    // 951782400 is midnight at the start of 29 February 2000, and 86399 seconds later is the last
    // second of that day. This covers the leap day of a century year and the end of a day at once.
    EXPECT_EQ(GgfDate(951782400 + 86399), "2000.02.29_23:59:59.UTC");
}

}  // namespace
}  // namespace reversi
