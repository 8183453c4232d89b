/*
 * Runs the command line entry point in-process, with string streams in place of stdout and stderr,
 * and checks the exit code and printed text of its commands. Expected text is either a fixed line
 * or the output of a second run that must agree: another thread count, the full-width search, a
 * board given as text instead of a game file, or the position after a move. Helpers build argument
 * lists, run them and split the output into fields, so that tests can feed one command's output
 * into the next. Tests that need game files write them first through a scratch folder fixture and
 * pass the resulting paths as arguments.
 */
#include "cli/Cli.h"

#include "board/BoardText.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "support/Positions.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace reversi {
namespace {

// The outcome of one run. RunWith fills it by position with braces, so the order of the fields
// matters: out and err have the same type, and swapping them would compile without complaint.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// The arguments start at the command name, without a program name in front. An empty list is
// therefore the case of a user who typed nothing after the program.
CliRun RunWith(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

// Bad input: nothing on stdout, exit code 2, and one line on stderr that names the problem.
void ExpectUsageError(const std::vector<std::string>& args, const std::string& problem)
{
    const CliRun run = RunWith(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    // Looks for the problem anywhere in the message, so cases give only the telling fragment and
    // the wording around it can change.
    EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
    // The first line break must also be the last character, which means exactly one line. An empty
    // text would satisfy this comparison as well, because both sides become npos; the search for
    // the problem text above is what rules that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// Rows run from top to bottom, x counts columns and y counts rows, both from 0. Here Black holds
// (2, 2) and (3, 3). The answer "8 1 3" is thus a score of 8 for column 1, row 3: the cell left of
// the white stone at (2, 3), which the black stone at (3, 3) closes.
const std::string Start6 = "....../....../..BW../..WB../....../......";
// The same start with a letter that is neither B nor W at (5, 2). Classic analyze and count accept
// such a board, while the strong strength refuses it.
const std::string Start6Foreign = "....../....../..BW.Q/..WB../....../......";

// The whole output is compared, including its line break, so an extra line or a stray blank fails.
// The cases also pin the accepted spellings: an option's value may follow as its own argument or
// after an equals sign, rows may be separated by slashes or blanks, and the flag for the
// full-width search may stand first or last.
TEST(CliTest, AnalyzePrintsScoreAndMoveAndCountPrintsTrialMoves)
{
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"analyze", "--size", "6", "--depth", "4", "--colour", "B", "--board", Start6}, "8 1 3\n"},
        {{"analyze", "--size=6", "--depth=0", "--colour=W", "--board", "...... ...... ..BW.. ..WB.. ...... ......"},
         "-8 1 2\n"},
        {{"analyze", "--size", "4", "--depth", "1", "--colour", "B", "--board", "BW../..../..../...."},
         "-99999 -1 -1\n"},
        {{"analyze", "--size", "4", "--depth", "1", "--colour", "W", "--board", "WB../..../..../...."},
         "99999 -1 -1\n"},
        // The full-width search prints the same lines.
        {{"analyze", "--reference", "--size", "6", "--depth", "4", "--colour", "B", "--board", Start6}, "8 1 3\n"},
        {{"analyze", "--size", "4", "--depth", "1", "--colour", "B", "--board", "BW../..../..../....", "--reference"},
         "-99999 -1 -1\n"},
        {{"analyze", "--reference", "--size", "6", "--depth", "5", "--colour", "B", "--board", Start6Foreign},
         "-4 4 2\n"},
        {{"analyze", "--size", "6", "--depth", "5", "--colour", "B", "--board", Start6Foreign}, "-4 4 2\n"},
        // The trial moves of the full-width search.
        {{"count", "--size", "4", "--depth", "4", "--colour", "B", "--board", "..../.BW./.WB./...."}, "608\n"},
        {{"count", "--size", "6", "--depth", "2", "--colour", "W", "--board", "....../...BW./..BW../..WB../....../......"},
         "121\n"},
        {{"count", "--size", "6", "--depth", "5", "--colour", "B", "--board", Start6Foreign}, "8626\n"},
        {{"count", "--size", "4", "--depth", "0", "--colour", "W", "--board", "BBBB/BBBB/BB../...."}, "0\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunWith(c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(run.err, "");
    }
}

// The accepted ranges show at their edges: sizes 3 and 21 and depths -1 and 21 are refused.
// Options that contradict each other are errors too, so neither is silently ignored.
TEST(CliTest, BadInputGetsOneLineNamingTheProblemAndExitCodeTwo)
{
    // Each call spoils one value and leaves the others usable. The board is mostly 16 cells
    // without separators. With size 3 it would not fit either, yet the message has to name the
    // size.
    const auto analyze = [](std::string size, std::string depth, std::string colour, std::string board) {
        return std::vector<std::string>{"analyze", "--size", size, "--depth", depth, "--colour", colour,
                                        "--board", board};
    };
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {analyze("3", "1", "B", "................"), "--size"},
        {analyze("21", "1", "B", "................"), "--size"},
        {analyze("4", "21", "B", "................"), "--depth"},
        {analyze("4", "-1", "B", "................"), "--depth"},
        {analyze("4", "1", "b", "................"), "--colour"},
        {analyze("4", "1", "B", "..............."), "15 cells"},
        {analyze("4", "1", "B", "...............7"), "'7'"},
        {analyze("x", "1", "B", "................"), "--size"},
        {{"analyze", "--size", "4", "--depth", "1", "--colour", "B"}, "--board"},
        {{"analyze", "--size", "4", "--depth", "1", "--colour", "B", "--board", "................", "--fast"},
         "--fast"},
        {{"count", "--size", "21", "--depth", "1", "--colour", "B", "--board", "................"}, "--size"},
        {{"count", "--size", "4", "--depth", "1", "--colour", "W"}, "--board"},
        {{"count", "--size", "4", "--depth", "1", "--colour", "B", "--board", "...............?"}, "'?'"},
        {{"count", "--reference", "--size", "4", "--depth", "1", "--colour", "B", "--board", "................"},
         "--reference"},
        {{"analyze", "--size", "4", "--colour", "B", "--board", "................"}, "--depth is required without --time"},
        {{"analyze", "--size", "4", "--depth", "1", "--time", "1", "--colour", "B", "--board", "................"},
         "--depth excludes --time"},
        {{"analyze", "--reference", "--size", "4", "--time", "1", "--colour", "B", "--board", "................"},
         "--time excludes --reference"},
        {{"analyze", "--size", "4", "--time", "0", "--colour", "B", "--board", "................"}, "--time"},
        {{"count", "--size", "4", "--depth", "1", "--threads", "-1", "--colour", "B", "--board", "................"},
         "--threads"},
        {{"analyze", "--size", "4", "--depth", "1", "--strength", "best", "--colour", "B", "--board", "................"},
         "--strength"},
        {{"analyze", "--reference", "--strength", "strong", "--size", "4", "--depth", "1", "--colour", "B", "--board",
          "................"},
         "--strength excludes --reference"},
        {{"analyze", "--strength", "strong", "--size", "6", "--depth", "2", "--colour", "B", "--board",
          "....../....../..BW.Q/..WB../....../......"},
         "B, W and empty"},
        {{"analyse"}, "analyse"},
        {{}, "name a command"},
        {{"show"}, "--game is required"},
    };
    for (const auto& c : cases)
        ExpectUsageError(c.args, c.problem);
}

// The line of `analyze` on the 8 x 8 start with these options added.
CliRun Analyze8(std::vector<std::string> options)
{
    // The colour and board are fixed and the caller's options come last. Callers must supply a
    // depth or a time, since analyze refuses to run with neither.
    std::vector<std::string> args{"analyze", "--size", "8", "--colour", "W", "--board",
                                  "......../......../......../...WB.../...BW.../......../......../........"};
    args.insert(args.end(), options.begin(), options.end());
    return RunWith(args);
}

// How deep a timed search gets depends on the machine, so the depth is read from the output and
// not written down here. Searching again to that fixed depth must then print the same score and
// move, whatever the number of threads.
TEST(CliTest, ThreadsGiveTheSameLineAndTimePrintsTheDepthReachedWithItsLine)
{
    const CliRun timed = Analyze8({"--time", "0.05"});
    ASSERT_EQ(timed.code, 0) << timed.err;
    const auto lastBlank = timed.out.rfind(' ');
    ASSERT_NE(lastBlank, std::string::npos) << timed.out;
    // A timed line has the depth as a fourth field. The length leaves out the final line break:
    // "-3 2 4 9\n" has 9 characters and its last blank at index 6, so 9 - 6 - 2 = 1 character,
    // "9", is taken.
    const std::string depth = timed.out.substr(lastBlank + 1, timed.out.size() - lastBlank - 2);
    EXPECT_GE(std::stoi(depth), 1) << timed.out;
    // A run with a fixed depth prints no depth, so the field is cut off and the line break put
    // back. The example above becomes "-3 2 4\n".
    const std::string line = timed.out.substr(0, lastBlank) + "\n";
    for (const char* threads : {"1", "2", "5"})
        EXPECT_EQ(Analyze8({"--depth", depth, "--threads", threads}).out, line) << threads;
    // Ties the normal search to the full-width one at a depth small enough to be fixed in the
    // test.
    EXPECT_EQ(Analyze8({"--depth", "3", "--threads", "1"}).out, Analyze8({"--depth", "3", "--reference"}).out);
}

// Only the form of the score and the legality of the move are checked, not their values, because
// the timed run may stop at a different depth each time.
TEST(CliTest, TheStrongStrengthPrintsDiscsWithTwoDecimalsAndALegalMove)
{
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--depth", "4"}, std::vector<std::string>{"--time", "0.05"}}) {
        std::vector<std::string> strong = options;
        strong.insert(strong.end(), {"--strength", "strong"});
        const CliRun run = Analyze8(strong);
        ASSERT_EQ(run.code, 0) << run.err;
        std::istringstream words(run.out);
        std::string score;
        // Both start outside the board, so a line that ends too early leaves a pair that is not
        // among the legal moves and the test fails.
        int x = -1;
        int y = -1;
        // Reads just the first three fields. The timed run prints its depth after them, which is
        // left unread here.
        words >> score >> x >> y;
        // Counts from the point to the end: "-1.25" has 5 characters and its point at index 2,
        // leaving 3, the point and two digits.
        EXPECT_EQ(score.size() - score.find('.'), 3u) << run.out;
        // White's legal moves on the Othello start: c5, d6, e3 and f4.
        const std::pair<int, int> legal[] = {{2, 4}, {3, 5}, {4, 2}, {5, 3}};
        EXPECT_NE(std::find(std::begin(legal), std::end(legal), std::pair(x, y)), std::end(legal)) << run.out;
    }
    // Classic stays the default, line for line.
    EXPECT_EQ(Analyze8({"--depth", "4", "--strength", "classic"}).out, Analyze8({"--depth", "4"}).out);
}

// The lines of a command's output, each split at its blanks.
std::vector<std::vector<std::string>> Fields(const std::string& out)
{
    // The line break at the end of the output adds no empty last line. Empty output gives an empty
    // list, so callers that take front() rely on the run having printed something.
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        lines.push_back(fields);
    }
    return lines;
}

// Builds the arguments without running them. Size and board text come from the same model and so
// always match. The options must contain a depth or a time, and they go last so that a test can
// add a strength, threads or an exact limit.
std::vector<std::string> AllMoves(const BoardModel& model, char colour, std::vector<std::string> options)
{
    std::vector<std::string> args{"analyze", "--all-moves", "--size", std::to_string(model.BoardSize), "--colour",
                                  std::string(1, colour), "--board", FormatBoardText(model)};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

// Here a line is "X Y SCORE DEPTH", with the cell first, unlike plain analyze, which puts the
// score first. The score is in discs from the view of the side to move, and the depth reads
// "exact" when the value is the final result of the game.
TEST(CliTest, AllMovesPrintsAValueForEveryLegalMoveBestFirst)
{
    const struct {
        std::vector<std::string> args;
        const char* lines;
    } cases[] = {
        // The four moves of the 6 x 6 start are alike; at depth 4 each scores 8 points, as analyze
        // gives the best of them, in discs of 3 points.
        {{"analyze", "--all-moves", "--size", "6", "--depth", "4", "--colour", "B", "--board", Start6},
         "1 3 2.67 4\n2 4 2.67 4\n3 1 2.67 4\n4 2 2.67 4\n"},
        // c1 takes White's last stone: the game is over, 16 to 0.
        {{"analyze", "--all-moves", "--size", "4", "--depth", "1", "--colour", "B", "--board", "BW../..../..../...."},
         "2 0 16.00 exact\n"},
        // White must pass; Black then fills a1 and takes every cell.
        {{"analyze", "--all-moves", "--size", "4", "--depth", "3", "--colour", "W", "--board", ".WBB/BBBB/BBBB/BBBB"},
         "-1 -1 -16.00 exact\n"},
        // Depth 0 judges each move by the evaluation of the position it leaves: a1 and d4 are corners.
        {{"analyze", "--all-moves", "--size", "4", "--depth", "0", "--colour", "B", "--board", "..../.BW./.WB./...."},
         "0 2 2.67 0\n1 3 2.67 0\n2 0 2.67 0\n3 1 2.67 0\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunWith(c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.lines);
        EXPECT_EQ(run.err, "");
    }

    // Each line's value is the value of the position after the move, one ply shallower, negated:
    // the best reply's line there.
    for (const int size : {4, 6, 8})
        for (const char* strength : {"classic", "strong"}) {
            // The fixed arguments make the same position on each run. Black must have a move in
            // it, because the loop below uses the first two fields as a cell, which the -1 -1 of a
            // pass is not.
            const BoardModel model = testing::RandomGame(size, 11, size * 2);
            const CliRun run = RunWith(AllMoves(model, Black, {"--depth", "3", "--strength", strength, "--threads", "1"}));
            ASSERT_EQ(run.code, 0) << run.err;
            for (const std::vector<std::string>& line : Fields(run.out)) {
                ASSERT_EQ(line.size(), 4u) << run.out;
                BoardModel after = model;
                PlaceStone(after, Black, std::stoi(line[0]), std::stoi(line[1]));
                // Without a legal reply White's run would print a pass and not a best reply, so
                // the relation between the two runs is tested only where White can move.
                if (!HasLegalMove(after, White))
                    continue;
                const CliRun reply = RunWith(AllMoves(after, White, {"--depth", "2", "--strength", strength}));
                // The lines are sorted best first, so the first one holds the value White would
                // choose.
                const std::vector<std::string> best = Fields(reply.out).front();
                // Compares numbers, not texts: a value of zero negated is still equal to zero,
                // while "-0.00" and "0.00" would differ as strings.
                EXPECT_DOUBLE_EQ(std::stod(line[2]), -std::stod(best[2])) << run.out << reply.out;
                // The move itself is one ply, so a reply searched to depth 2 belongs to a line of
                // depth 3. An exact reply makes the move's value exact as well.
                EXPECT_EQ(line[3], best[3] == "exact" ? "exact" : "3") << run.out << reply.out;
            }
        }
}

// Covers the two ways in which the printed depth is not simply the one asked for: a time limit,
// where it is the depth reached, and a solved endgame, where it reads "exact".
TEST(CliTest, AllMovesThinksByTimeAndSolvesFromTheEmptyCellsGiven)
{
    const BoardModel middle = testing::RandomGame(8, 4, 16);
    const CliRun timed = RunWith(AllMoves(middle, Black, {"--time", "0.05"}));
    ASSERT_EQ(timed.code, 0) << timed.err;
    const std::string depth = Fields(timed.out).front()[3];
    // Values from different depths could not be ranked against each other, so every move must
    // carry the same depth even when time runs out in the middle of a round.
    for (const std::vector<std::string>& line : Fields(timed.out))
        EXPECT_EQ(line[3], depth) << timed.out;
    // The conversion needs a number and throws on "exact", so this position has to be far from the
    // end of the game.
    EXPECT_GE(std::stoi(depth), 1);
    // The depth is printed for fixed depths too under this option, so the full outputs can be
    // compared without cutting a field off.
    EXPECT_EQ(RunWith(AllMoves(middle, Black, {"--depth", depth})).out, timed.out);

    // Eight empty cells: solved from 8 on, every value is exact and the best is the solver's.
    const BoardModel endgame = testing::RandomGame(6, 9, 24);
    // The limits 8 and 7 further down are chosen around this count. If the generated position
    // changed, they would no longer sit on either side of it, so the test stops here.
    ASSERT_EQ(EmptyCells(endgame), 8);
    // Takes White when Black cannot move, so that the lines are about real moves as long as either
    // side has one.
    const char colour = HasLegalMove(endgame, Black) ? Black : White;
    const std::string side(1, colour);
    const CliRun solved = RunWith(AllMoves(endgame, colour, {"--depth", "1", "--exact", "8"}));
    ASSERT_EQ(solved.code, 0) << solved.err;
    const std::vector<std::string> best = Fields(solved.out).front();
    const std::vector<std::string> solver =
        Fields(RunWith({"solve", "--size", "6", "--colour", side, "--board", FormatBoardText(endgame)}).out).front();
    // Brings both formats into one order. The solver prints "SCORE X Y NODES" with a whole score,
    // so "6 3 0 512" and the line "3 0 6.00 exact" both become "3 0 6.00".
    EXPECT_EQ(best[0] + ' ' + best[1] + ' ' + best[2], solver[1] + ' ' + solver[2] + ' ' + solver[0] + ".00");
    for (const std::vector<std::string>& line : Fields(solved.out))
        EXPECT_EQ(line[3], "exact") << solved.out;
    // With a limit of 7 the position is searched to depth 1 as usual. A move from it leaves 7
    // empty cells, so this shows that the limit is compared with the position given and not with
    // the one after the move.
    EXPECT_EQ(Fields(RunWith(AllMoves(endgame, colour, {"--depth", "1", "--exact", "7"})).out).front()[3], "1");

    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"analyze", "--all-moves", "--reference", "--depth", "1", "--size", "6", "--colour", "B", "--board", Start6},
         "excludes"},
        {{"analyze", "--exact", "4", "--depth", "1", "--size", "6", "--colour", "B", "--board", Start6},
         "--exact requires --all-moves"},
        {{"analyze", "--all-moves", "--size", "6", "--colour", "B", "--board", Start6}, "--depth is required"},
        {{"analyze", "--all-moves", "--depth", "1", "--size", "6", "--colour", "B", "--board", Start6, "--exact", "-1"},
         "--exact"},
        {{"analyze", "--all-moves", "--depth", "1", "--size", "6", "--colour", "B", "--board", Start6Foreign,
          "--strength", "strong"},
         "B, W and empty cells only"},
    };
    for (const auto& c : cases)
        ExpectUsageError(c.args, c.problem);
}

// Asking for help is a success: the text goes to stdout with code 0. Only fragments are looked up,
// mainly commands, options and the layout of the output lines, so the prose between them stays
// free to change.
TEST(CliTest, HelpDocumentsTheCommands)
{
    const CliRun top = RunWith({"--help"});
    EXPECT_EQ(top.code, 0);
    EXPECT_NE(top.out.find("analyze"), std::string::npos);
    EXPECT_NE(top.out.find("count"), std::string::npos);
    const CliRun analyze = RunWith({"analyze", "--help"});
    EXPECT_EQ(analyze.code, 0);
    EXPECT_NE(analyze.out.find("--colour"), std::string::npos);
    EXPECT_NE(analyze.out.find("SCORE X Y"), std::string::npos);
    EXPECT_NE(analyze.out.find("--reference"), std::string::npos);
    EXPECT_NE(analyze.out.find("--game"), std::string::npos);
    for (const CliRun& run : {top, analyze})
        EXPECT_NE(run.out.find("'-99999 -1 -1' (Black to move)"), std::string::npos) << "the scores are explained";
    EXPECT_NE(RunWith({"show", "--help"}).out.find("--game"), std::string::npos);
    EXPECT_NE(top.out.find("solve"), std::string::npos);
    EXPECT_NE(top.out.find("review"), std::string::npos);
    for (const char* text : {"--all-moves", "--exact", "'X Y SCORE DEPTH'", "'exact'"})
        EXPECT_NE(analyze.out.find(text), std::string::npos) << text;
    const CliRun review = RunWith({"review", "--help"});
    for (const char* text : {"'N SIDE MOVE BEST BEST-SCORE MOVE-SCORE LOSS DEPTH'", "--game-number", "--time", "--exact"})
        EXPECT_NE(review.out.find(text), std::string::npos) << text;
    const CliRun solve = RunWith({"solve", "--help"});
    for (const char* text : {"SCORE X Y NODES", "--wld", "--threads", "--game", "--board"})
        EXPECT_NE(solve.out.find(text), std::string::npos) << text;
}

// One empty cell in the top-left corner: Black fills it and turns the white stone beside it, taking
// all 16 cells; White has no move there, passes, and then Black does the same.
const std::string OneEmpty4 = ".WBB/BBBB/BBBB/BBBB";

// The first three fields of solve's line; the fourth, the positions searched, must be a count.
std::string SolvedLine(const CliRun& run)
{
    // Everything before the last blank is kept for comparison: "16 0 0 2\n" gives "16 0 0". The
    // number of positions is only checked for its form and never compared, so it may vary between
    // runs.
    const std::size_t lastSpace = run.out.rfind(' ');
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_NE(lastSpace, std::string::npos) << run.out;
    const std::string nodes = run.out.substr(lastSpace + 1);
    // The line break is allowed among the digits because the field is cut from the last blank to
    // the very end of the output.
    EXPECT_EQ(nodes.find_first_not_of("0123456789\n"), std::string::npos) << run.out;
    EXPECT_GT(std::stoll(nodes), 0) << run.out;
    return run.out.substr(0, lastSpace);
}

TEST(CliTest, SolvePrintsExactScoreMoveAndNodes)
{
    // The score is for the side to move, so one board gives 16 for Black and -16 for White. With
    // --wld only win or loss remains, 1 or -1, while the move stays the same. A pass is printed as
    // -1 -1.
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"solve", "--size", "4", "--colour", "B", "--board", OneEmpty4}, "16 0 0"},
        {{"solve", "--size", "4", "--colour", "W", "--board", OneEmpty4}, "-16 -1 -1"},
        {{"solve", "--size", "4", "--colour", "B", "--board", OneEmpty4, "--wld"}, "1 0 0"},
        {{"solve", "--size", "4", "--colour", "W", "--board", OneEmpty4, "--wld", "--threads", "2"}, "-1 -1 -1"},
        // Neither side can move: the empty cell goes to White, who leads by 15 - 0.
        {{"solve", "--size", "4", "--colour", "B", "--board", ".WWW/WWWW/WWWW/WWWW"}, "-16 -1 -1"},
        {{"solve", "--size", "4", "--colour", "B", "--board", OneEmpty4, "--strength", "strong"}, "16 0 0"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunWith(c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(SolvedLine(run), c.line);
        EXPECT_EQ(run.err, "");
    }
}

// Unlike classic analyze, solve refuses letters other than B and W at its default settings, and it
// has no depth option. In the first case the board does have the 9 cells of a 3 x 3 square, so
// only the size is out of range.
TEST(CliTest, SolveRejectsBadInputWithOneLineAndExitCodeTwo)
{
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"solve", "--size", "3", "--colour", "B", "--board", "........."}, "--size"},
        {{"solve", "--size", "4", "--colour", "b", "--board", OneEmpty4}, "--colour"},
        {{"solve", "--size", "4", "--colour", "B", "--board", ".WBB/BBBB/BBBB/BBB"}, "15 cells"},
        {{"solve", "--size", "4", "--colour", "B", "--board", ".WBB/BBBB/BBBB/BBBQ"}, "B, W and empty cells only"},
        {{"solve", "--size", "4", "--colour", "B", "--board", OneEmpty4, "--threads", "-1"}, "--threads"},
        {{"solve", "--size", "4", "--colour", "B", "--board", OneEmpty4, "--depth", "3"}, "--depth"},
        {{"solve", "--colour", "B", "--board", OneEmpty4}, "--size is required without --game"},
    };
    for (const auto& c : cases)
        ExpectUsageError(c.args, c.problem);
}

using CliGameTest = testing::ScratchFolder;

// Black's b4 on 6 x 6 and a pass of White's: Black is to move.
const std::string Record6 = "(;GM[Othello]BO[6 ------ ------ --*O-- --O*-- ------ ------ *]B[b4]W[PA];)\n";
// The move b4 is column 1, row 3. That row was "..WB..", so the new stone and the black one at (3,
// 3) enclose the white stone at (2, 3), and the row becomes ".BBB..". The pass that follows
// changes only the side to move.
const std::string After6 = "....../....../..BW../.BBB../....../......";

// A game file must be an exact substitute for giving size, colour and board by hand, so each
// command is run both ways on the same position.
TEST_F(CliGameTest, AGameFileGivesThePositionAtItsEndWithItsSideToMove)
{
    const std::string file = write("game.ggf", Record6).string();
    const CliRun show = RunWith({"show", "--game", file});
    EXPECT_EQ(show.code, 0) << show.err;
    EXPECT_EQ(show.out, After6 + " B\n");

    const CliRun solvedFromGame = RunWith({"solve", "--game", file});
    const CliRun solvedFromBoard = RunWith({"solve", "--size", "6", "--colour", "B", "--board", After6});
    EXPECT_EQ(solvedFromGame.code, 0) << solvedFromGame.err;
    // Compared through the helper because the full lines also contain the number of positions
    // searched.
    EXPECT_EQ(SolvedLine(solvedFromGame), SolvedLine(solvedFromBoard));

    for (const char* command : {"analyze", "count"}) {
        const CliRun fromGame = RunWith({command, "--game", file, "--depth", "3"});
        const CliRun fromBoard = RunWith({command, "--size", "6", "--colour", "B", "--board", After6, "--depth", "3"});
        EXPECT_EQ(fromGame.code, 0) << fromGame.err;
        EXPECT_EQ(fromGame.out, fromBoard.out) << command;
        // Two empty outputs would be equal too; this makes sure that there was a result to
        // compare.
        EXPECT_NE(fromGame.out, "");
    }
}

// Two games of 6 x 6 after their count: Record6 with its players, and Black's b4 alone, White to move.
const std::string Games6 = "2 (;GM[Othello]PB[anna]PW[ben\tand co]BO[6 ------ ------ --*O-- --O*-- ------ ------ *]"
                           "B[b4]W[PA];)\n(;GM[Othello]RE[+1.00:r]BO[6 ------ ------ --*O-- --O*-- ------ ------ *]"
                           "B[b4/0.5/1.2];)\n";

// Numbers start at 1, and leaving the number out means the first game. Both games end on the same
// cells and differ in the side to move, so the letter after the board tells which one was chosen.
TEST_F(CliGameTest, AGameOfAFileIsChosenByItsNumberAndListIsTheirList)
{
    const std::string file = write("games.ggf", Games6).string();
    EXPECT_EQ(RunWith({"show", "--game", file}).out, After6 + " B\n");
    EXPECT_EQ(RunWith({"show", "--game", file, "--game-number", "1"}).out, After6 + " B\n");
    EXPECT_EQ(RunWith({"show", "--game", file, "--game-number", "2"}).out, After6 + " W\n");
    const CliRun fromGame = RunWith({"analyze", "--game", file, "--game-number", "2", "--depth", "3"});
    EXPECT_EQ(fromGame.code, 0) << fromGame.err;
    EXPECT_EQ(fromGame.out, RunWith({"analyze", "--size", "6", "--colour", "W", "--board", After6, "--depth", "3"}).out);

    const CliRun list = RunWith({"list", "--game", file});
    EXPECT_EQ(list.code, 0) << list.err;
    // Fields are separated by tabs, so the tab inside a player's name is printed as a blank to
    // keep the columns apart. A missing name or result is shown as "-". The last field counts
    // moves including passes: 2 for the first game and 1 for the second.
    EXPECT_EQ(list.out, "1\tanna\tben and co\t-\t6\t2\n2\t-\t-\t+1.00:r\t6\t1\n");

    // The file with the wrong count replaces only the leading "2" of the text by "3", leaving the
    // two games as they were.
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"show", "--game", file, "--game-number", "3"}, file + ": there is no game 3: the text holds 2 games"},
        {{"show", "--game", file, "--game-number", "0"}, "--game-number"},
        {{"analyze", "--depth", "1", "--game-number", "2"}, "--game-number requires --game"},
        {{"list", "--game", write("three.ggf", "3" + Games6.substr(1)).string()}, "says 3, but 2 follow"},
        {{"list"}, "--game is required"},
    };
    for (const auto& c : cases)
        ExpectUsageError(c.args, c.problem);
}

TEST_F(CliGameTest, ABadGameFileGetsOneLineNamingTheFileAndExitCodeTwo)
{
    const std::string illegal = write("illegal.ggf", "(;GM[Othello]BO[6 ------ ------ --*O-- --O*-- ------ ------ *]\n"
                                                     "B[b4]\nW[a1]\n;)").string();
    // The line break between the semicolon and the bracket is deliberate: the message quotes this
    // spot as '; )', with a blank in its place, because an error has to stay on one line.
    const std::string junk = write("junk.ggf", "(;GM[Othello]\n\n;\n)").string();
    // Only the path is formed and nothing is written there, so opening it fails and the system's
    // own error text ends up in the message.
    const std::string missing = (folder_ / "missing.ggf").string();
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"show", "--game", illegal}, illegal + ": move 2: White plays a1, which is not a legal move"},
        {{"analyze", "--game", illegal, "--depth", "1"}, illegal + ": move 2:"},
        {{"count", "--game", missing, "--depth", "1"}, missing + ": No such file or directory"},
        {{"show", "--game", junk}, junk + ": not GGF: '; )' at offset"},
        {{"analyze", "--game", missing, "--depth", "1", "--size", "6"}, "--game excludes --size"},
        {{"count", "--depth", "1", "--board", After6, "--colour", "B"}, "--size is required without --game"},
    };
    // Stricter than ExpectUsageError: the problem must follow the program's name at the very start
    // of the message, so the file's path comes before the explanation of what is wrong in it.
    for (const auto& c : cases) {
        const CliRun run = RunWith(c.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find("reversi-cli: " + c.problem), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Plays through a whole game and compares each line of the review with a separate all-moves run on
// the position in which that move was made, using the same options.
TEST_F(CliGameTest, ReviewJudgesEveryMoveOfAGameAsAllMovesJudgesItsPosition)
{
    const Game game = testing::RandomWholeGame(4, 3);
    const std::string file = write("review.ggf", WriteGgf(game, RecordTags{})).string();
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--depth", "2"}, std::vector<std::string>{"--depth", "1", "--exact", "16"},
          std::vector<std::string>{"--depth", "2", "--strength", "strong"}}) {
        std::vector<std::string> args{"review", "--game", file};
        args.insert(args.end(), options.begin(), options.end());
        const CliRun run = RunWith(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const std::vector<std::vector<std::string>> lines = Fields(run.out);
        // There is one line for every move, passes included. The loop reads the line and the move
        // by the same index, so a different count has to stop the test here.
        ASSERT_EQ(lines.size(), game.moves().size()) << run.out;
        int best = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string>& line = lines[i];
            ASSERT_EQ(line.size(), 8u) << run.out;
            const Move& move = game.moves()[i];
            EXPECT_EQ(line[0], std::to_string(i + 1));
            EXPECT_EQ(line[1], std::string(1, move.colour));
            EXPECT_EQ(line[2], move.isPass() ? "PA" : CellName(move.x, move.y));
            // The same values as the position's own lines.
            const BoardModel& position = game.positionAfter(static_cast<int>(i));
            // The position after i moves is the one in which move i, counted from 0, was chosen;
            // the review prints that move as number i + 1.
            const std::vector<std::vector<std::string>> values = Fields(RunWith(AllMoves(position, move.colour, options)).out);
            const std::vector<std::string>& first = values.front();
            const std::string firstName = first[0] == "-1" ? "PA" : CellName(std::stoi(first[0]), std::stoi(first[1]));
            EXPECT_EQ(line[3] + ' ' + line[4], firstName + ' ' + first[2]) << run.out;
            // Finds the line of the move actually played. A pass is matched by its x of -1 alone;
            // for other moves both coordinates must agree.
            const auto played = std::find_if(values.begin(), values.end(), [&](const std::vector<std::string>& value) {
                return value[0] == std::to_string(move.x) && (move.isPass() || value[1] == std::to_string(move.y));
            });
            // Has to stop the test before the iterator is used, since a move without a line would
            // leave it at the end.
            ASSERT_NE(played, values.end()) << run.out;
            // The loss checked next may be off by one hundredth. A best value of 8/3 and a played
            // value of 1/3 print as 2.67 and 0.33, which differ by 2.34, while the true loss of
            // 7/3 prints as 2.33.
            EXPECT_EQ(line[5], (*played)[2]) << run.out;
            // Each of the three was rounded to two decimals on its own.
            EXPECT_NEAR(std::stod(line[6]), std::stod(line[4]) - std::stod(line[5]), 0.011) << run.out;
            // When the best move was played both values are the same number, so the loss must be
            // exactly zero, with no allowance for rounding.
            if (line[2] == line[3]) {
                EXPECT_EQ(line[6], "0.00") << run.out;
                ++best;
            }
            // The second option is the depth, and "1" occurs only in the set with an exact limit
            // of 16. A 4 x 4 board never has more than 16 empty cells, so every position of that
            // run is solved.
            EXPECT_EQ(line[7], options[1] == "1" ? "exact" : "2") << run.out;
        }
        // Without at least one best move in the game, the check for a zero loss would never have
        // run.
        EXPECT_GT(best, 0);
    }

    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"review", "--depth", "2"}, "--game is required"},
        {{"review", "--game", file}, "--depth is required without --time"},
        {{"review", "--game", file, "--depth", "2", "--time", "1"}, "excludes"},
        {{"review", "--game", file, "--depth", "2", "--game-number", "2"}, file + ": there is no game 2"},
    };
    for (const auto& c : cases)
        ExpectUsageError(c.args, c.problem);
}

}  // namespace
}  // namespace reversi
