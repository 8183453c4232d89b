#include "cli/NBoard.h"

#include "cli/Cli.h"

#include "board/BoardText.h"
#include "board/Game.h"
#include "board/Ggf.h"
#include "board/Rules.h"
#include "engine/SearchObserver.h"
#include "engine/Search.h"
#include "engine/StrongSearch.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace reversi {
namespace {

// The board as front ends start it: d5 and e4 black, d4 and e5 white.
const std::string OthelloStart = "......../......../......../...WB.../...BW.../......../......../........";

// Every answer of a whole session fed from `input`, "status" lines left out.
std::vector<std::string> Answers(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    RunNBoard(in, out);
    std::vector<std::string> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("status", 0) != 0)
            answers.push_back(line);
    return answers;
}

// "set game ..." for `model` with `toMove` to move, as a front end sends it.
std::string SetGame(const BoardModel& model, Side toMove)
{
    std::string record = WriteGgf(Game(model, toMove), RecordTags{});
    record.pop_back();  // the line feed
    return "set game " + record + "\n";
}

std::string Name(int x, int y)
{
    return x < 0 ? "PA" : std::string(1, static_cast<char>('A' + x)) + std::to_string(y + 1);
}

std::string Discs(double discs)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", discs);
    return text;
}

// "set strength classic": the weighted stone count of the window's default, whose answers the
// tests below work out with the program's own classic search.
const std::string Classic = "set strength classic\n";

// The program's search for `colour` at `depth`, its depth-0 choice when it counts no move: the move and
// the score from the side to move's view in plain stones (3 points each).
struct Expected {
    std::string move;
    std::string eval;
    // The move's value as a hint gives it: the same score, or the final result of a game the move ends.
    std::string hint;
};

int PerfectScore(const BoardModel& model, char colour, bool opponentPassed = false);

Expected SearchAnswer(BoardModel model, char colour, int depth)
{
    SearchObserver host;
    int x = -1;
    int y = -1;
    int score = SearchMove(model, host, depth, colour, x, y);
    if (x == -1)
        score = SearchMove(model, host, 0, colour, x, y);
    const std::string eval = Discs((colour == White ? -score : score) / 3.0);
    BoardModel after = model;
    if (x >= 0)
        PlaceStone(after, colour, x, y);
    const bool ends = x >= 0 && !HasLegalMove(after, Black) && !HasLegalMove(after, White);
    return {Name(x, y), eval, ends ? std::to_string(PerfectScore(after, colour)) : eval};
}

// The final disc difference for `colour` with perfect play, by a plain minimax over every move.
int PerfectScore(const BoardModel& model, char colour, bool opponentPassed)
{
    int best = INT_MIN;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (CanPlace(model, colour, x, y)) {
                BoardModel after = model;
                PlaceStone(after, colour, x, y);
                best = std::max(best, -PerfectScore(after, Opponent(colour)));
            }
    if (best != INT_MIN)
        return best;
    if (!opponentPassed)
        return -PerfectScore(model, Opponent(colour), true);
    const StoneCount stones = CountStones(model);
    int lead = stones.black - stones.white;
    const int empty = 64 - stones.black - stones.white;
    lead += lead > 0 ? empty : lead < 0 ? -empty : 0;
    return colour == White ? -lead : lead;
}

// The answer without its "/TIME".
std::string WithoutTime(const std::string& answer) { return answer.substr(0, answer.rfind('/')); }

// The answers with the seconds that a move took left out of every "===" line, since they vary.
std::vector<std::string> TimelessAnswers(const std::string& input)
{
    std::vector<std::string> answers = Answers(input);
    for (std::string& answer : answers)
        if (answer.rfind("=== ", 0) == 0 && answer != "=== PA")
            answer = WithoutTime(answer);
    return answers;
}

TEST(NBoardTest, HandshakeLearnAndPingAnswerInOrder)
{
    EXPECT_EQ(Answers("nboard 2\nlearn\nset contempt 3\nping 3\nping\n"),
              (std::vector<std::string>{"set myname reversi-cli", "learned", "pong 3", "pong"}));
}

TEST(NBoardTest, TheToolsCommandRunsASessionOnItsInputAndTakesNoOptions)
{
    std::istringstream in("nboard 2\nlearn\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"nboard"}, in, out, err), 0);
    EXPECT_EQ(out.str(), "set myname reversi-cli\nlearned\n");
    EXPECT_EQ(err.str(), "");

    std::istringstream unread("learn\n");
    std::ostringstream none;
    EXPECT_EQ(RunCli({"nboard", "--depth", "3"}, unread, none, err), 2);
    EXPECT_EQ(none.str(), "");
    EXPECT_NE(err.str().find("--depth"), std::string::npos) << err.str();
}

TEST(NBoardTest, GoAndTheFirstHintAreTheSearchMoveForTheSideToMove)
{
    const struct {
        const char* moves;
        int depth;
    } cases[] = {
        {"", 0},
        {"", 3},
        {"F5", 2},
        {"F5 pa", 2},
        {"F5 D6 C3 D3 C4", 4},
        {"F5 F6 E6 F4 E3", 5},
        {"C4 E3 F6 E6 F5 C5 C3", 3},
    };
    for (const auto& c : cases) {
        BoardModel model = ParseBoardText(OthelloStart, 8);
        char colour = Black;
        std::string moveCommands;
        std::istringstream moves(c.moves);
        for (std::string move; moves >> move; colour = Opponent(colour)) {
            if (move != "pa") {
                ASSERT_TRUE(CanPlace(model, colour, move[0] - 'A', move[1] - '1')) << move;
                PlaceStone(model, colour, move[0] - 'A', move[1] - '1');
            }
            moveCommands += "move " + move + "/0.5/1.25\n";
        }
        const Expected expected = SearchAnswer(model, colour, c.depth);
        const std::string depth = "set depth " + std::to_string(c.depth) + "\n";
        // The moves played one by one, and the same position as a game record.
        for (const std::string& position : {moveCommands, SetGame(model, SideOf(colour))}) {
            const std::vector<std::string> answers = Answers(Classic + depth + position + "go\nhint 1\n");
            ASSERT_EQ(answers.size(), 2u) << c.moves;
            EXPECT_EQ(WithoutTime(answers[0]), "=== " + expected.move + '/' + expected.eval) << c.moves;
            EXPECT_EQ(answers[1], "search " + expected.move + ' ' + expected.hint + " 0 " + std::to_string(c.depth))
                << c.moves;
        }
    }
}

TEST(NBoardTest, TheStrongSearchPlaysByDefaultAndAfterSetStrengthStrong)
{
    BoardModel model = ParseBoardText(OthelloStart, 8);
    PlaceStone(model, Black, 5, 4);  // f5
    PlaceStone(model, White, 3, 5);  // d6
    SearchObserver quiet;
    const StrongAnswer strong = SearchStrongly(model, Black, quiet, StrongOptions{4});
    const std::string expected = "=== " + Name(strong.x, strong.y) + '/' + Discs(strong.score / 128.0);
    for (const std::string& setting : std::vector<std::string>{"", "set strength strong\n", Classic + "set strength strong\n",
                                                                "set strength best\n"}) {
        const std::vector<std::string> answers = Answers(setting + "set depth 4\nmove F5\nmove D6\ngo\n");
        ASSERT_EQ(answers.size(), 1u) << setting;
        EXPECT_EQ(WithoutTime(answers[0]), expected) << setting;
    }
}

TEST(NBoardTest, AnalyzeJudgesEveryPositionOfTheGameFromItsEndBack)
{
    const char* moves[] = {"F5", "D6", "C3"};
    std::vector<Expected> expected;  // for the position after 0, 1, 2 and 3 moves
    BoardModel model = ParseBoardText(OthelloStart, 8);
    char colour = Black;
    for (const char* move : moves) {
        expected.push_back(SearchAnswer(model, colour, 2));
        PlaceStone(model, colour, move[0] - 'A', move[1] - '1');
        colour = Opponent(colour);
    }
    expected.push_back(SearchAnswer(model, colour, 2));
    const std::vector<std::string> answers = Answers(Classic + "set depth 2\nmove F5\nmove D6\nmove C3\nanalyze\n");
    ASSERT_EQ(answers.size(), 4u);
    for (int count = 3; count >= 0; --count)
        EXPECT_EQ(answers[3 - count], "analysis " + std::to_string(count) + ' ' + expected[count].eval);
}

TEST(NBoardTest, HintRanksEveryMoveByItsOwnSearchBestFirst)
{
    BoardModel model = ParseBoardText(OthelloStart, 8);
    PlaceStone(model, Black, 5, 4);  // f5
    const int depth = 3;
    const std::vector<std::string> answers = Answers(Classic + SetGame(model, Side::White) + "set depth 3\nhint 10\n");
    // White's three replies, each scored by Black's search one level shallower.
    ASSERT_EQ(answers.size(), 3u);
    double previous = 1e9;
    for (const std::string& answer : answers) {
        std::istringstream words(answer);
        std::string search, move, zero, shownDepth;
        double eval = 0;
        words >> search >> move >> eval >> zero >> shownDepth;
        EXPECT_EQ(search + ' ' + zero + ' ' + shownDepth, "search 0 " + std::to_string(depth));
        BoardModel after = model;
        PlaceStone(after, White, move[0] - 'A', move[1] - '1');
        SearchObserver host;
        int x = -1;
        int y = -1;
        const int reply = SearchMove(after, host, depth - 1, Black, x, y);
        EXPECT_EQ(Discs(eval), Discs(-reply / 3.0)) << answer;
        EXPECT_LE(eval, previous);
        previous = eval;
    }
}

TEST(NBoardTest, HintGivesTheValuesOfTheToolsAllMovesAtTheSessionsDepthAndStrength)
{
    // A middle game, and an endgame within the depth, which the session solves.
    const Game game = testing::RandomWholeGame(8, 6);
    int endgame = 20;
    while (endgame < game.current() && (EmptyCells(game.positionAfter(endgame)) > 4 ||
                                         !HasLegalMove(game.positionAfter(endgame), Colour(game.sideToMoveAfter(endgame)))))
        ++endgame;
    ASSERT_LT(endgame, game.current());
    for (const int plies : {20, endgame})
        for (const std::string& strength : {std::string("strong"), std::string("classic")}) {
            const BoardModel& model = game.positionAfter(plies);
            const Side side = game.sideToMoveAfter(plies);
            ASSERT_TRUE(HasLegalMove(model, Colour(side)));
            const std::string depth = "4";
            const std::vector<std::string> hints =
                Answers("set strength " + strength + "\nset depth " + depth + "\n" + SetGame(model, side) + "hint 40\n");
            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(RunCli({"analyze", "--all-moves", "--size", "8", "--colour", std::string(1, Colour(side)), "--board",
                              FormatBoardText(model), "--depth", depth, "--exact", depth, "--strength", strength},
                             out, err),
                      0)
                << err.str();
            std::istringstream lines(out.str());
            std::size_t i = 0;
            for (std::string line; std::getline(lines, line); ++i) {
                std::istringstream fields(line);
                int x = -1;
                int y = -1;
                std::string score;
                std::string searched;
                fields >> x >> y >> score >> searched;
                ASSERT_LT(i, hints.size()) << out.str();
                const bool exact = searched == "exact";
                // An exact value as a whole number.
                const std::string eval = exact ? std::to_string(std::stoi(score)) : score;
                const std::string shownDepth = EmptyCells(model) <= 4 ? "100%" : depth;
                EXPECT_EQ(hints[i], "search " + Name(x, y) + ' ' + eval + " 0 " + shownDepth) << out.str();
            }
            EXPECT_EQ(i, hints.size());
        }
}

TEST(NBoardTest, ACountedMoveLessSearchFallsBackToTheBestImmediateMove)
{
    // Black's one move c1 takes White's last stone: the search counts it not, so the computer plays
    // it by the evaluation alone: a1 5, b1 4 (edge, second line), c1 5 = 14 points, 4.67 stones.
    const BoardModel model = ParseBoardText(std::string("BW......") + std::string(56, '.'), 8);
    const std::vector<std::string> answers = Answers(Classic + SetGame(model, Side::Black) + "set depth 4\ngo\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(WithoutTime(answers[0]), "=== C1/4.67");
}

TEST(NBoardTest, SolvedPositionsGiveTheExactResultAtFullDepth)
{
    // h8 alone empty; Black takes it, turning g8 back, and ends with row 8 alone: 8 to 56.
    std::string cells(64, 'W');
    for (int x = 0; x < 6; ++x)
        cells[56 + x] = 'B';
    cells[63] = '.';
    const BoardModel lastMove = ParseBoardText(cells, 8);
    const std::vector<std::string> answers = Answers(SetGame(lastMove, Side::Black) + "set depth 1\ngo\nhint 3\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(WithoutTime(answers[0]), "=== H8/-48");
    EXPECT_EQ(answers[1], "search H8 -48 0 100%");
}

TEST(NBoardTest, AWipeOutIsSixtyFourDiscsByTheSearchAndByTheSolver)
{
    // h8 alone empty; Black takes it, turning g8, and fills the board with black: the search's
    // score holds the bonus for a board of one colour, far above any disc count.
    std::string cells(64, 'B');
    cells[62] = 'W';
    cells[63] = '.';
    const std::string position = SetGame(ParseBoardText(cells, 8), Side::Black);
    const std::vector<std::string> answers = Answers(position + "set depth 0\ngo\nset depth 1\ngo\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(WithoutTime(answers[0]), "=== H8/64.00");
    EXPECT_EQ(WithoutTime(answers[1]), "=== H8/64");
}

TEST(NBoardTest, SolvedEndgamesAgreeWithAPlainMinimax)
{
    int solved = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const Game game = testing::RandomWholeGame(8, seed);
        int count = game.current();
        while (count > 0 && 64 - CountStones(game.positionAfter(count)).black -
                                    CountStones(game.positionAfter(count)).white < 7)
            --count;
        const BoardModel& model = game.positionAfter(count);
        const Side side = game.sideToMoveAfter(count);
        const char colour = Colour(side);
        if (!HasLegalMove(model, colour))
            continue;
        const std::vector<std::string> answers = Answers(SetGame(model, side) + "set depth 9\ngo\nhint 20\n");
        ASSERT_GE(answers.size(), 2u);
        const std::string perfect = std::to_string(PerfectScore(model, colour));
        const std::string best = answers[0].substr(4, answers[0].find('/') - 4);
        EXPECT_EQ(answers[0].substr(answers[0].find('/') + 1, perfect.size() + 1), perfect + '/') << seed;
        EXPECT_EQ(answers[1], "search " + best + ' ' + perfect + " 0 100%") << seed;
        for (std::size_t i = 1; i < answers.size(); ++i) {
            std::istringstream words(answers[i]);
            std::string search, move, zero, depth;
            int eval = 0;
            words >> search >> move >> eval >> zero >> depth;
            BoardModel after = model;
            PlaceStone(after, colour, move[0] - 'A', move[1] - '1');
            EXPECT_EQ(eval, -PerfectScore(after, Opponent(colour))) << answers[i];
            EXPECT_EQ(depth, "100%");
        }
        ++solved;
    }
    EXPECT_GE(solved, 4);
}

TEST(NBoardTest, APassIsPlayedAndAnnounced)
{
    // Neither side can move: a1 black, b1 empty, every other cell white.
    const BoardModel stuck = ParseBoardText("B." + std::string(62, 'W'), 8);
    EXPECT_EQ(Answers(SetGame(stuck, Side::Black) + "set depth 4\ngo\nset depth 60\ngo\n"),
              (std::vector<std::string>{"=== PA", "=== PA"}));
}

TEST(NBoardTest, GarbageBadCommandsAndIllegalMovesChangeNothing)
{
    const std::string sixBySix = "(;GM[Othello]BO[6 --------------*O----O*-------------- *];)";
    ASSERT_NO_THROW(ReadGgf(sixBySix));
    const std::string garbage[] = {
        "",
        "   ",
        "xyzzy plugh",
        "\x01\xff\xfe binary",
        std::string(1 << 20, 'a'),
        "move F6" + std::string(1 << 20, ' '),
        "set",
        "set depth",
        "set depth -4",
        "set depth 3x",
        "set depth 99999999999999999999",
        "set game",
        "set game (;GM[Othello]BO[8 garbage",
        "set game " + sixBySix,
        "set game (;GM[Chess]BO[8 ---------------------------O*------*O--------------------------- *];)",
        "move",
        "move Z9",
        "move I1",
        "move A1",
        "move D4",
        "move F5F5",
        "move /1/2",
        "hint",
        "hint x",
        "hint 0",
        "hint -2",
        "ping",
        "go now please",
    };
    const std::string before = "set depth 2\nmove F5\n";
    const std::string after = "go\n";
    const std::vector<std::string> clean = TimelessAnswers(before + after);
    for (const std::string& line : garbage) {
        std::vector<std::string> answers = TimelessAnswers(before + line + "\n" + after);
        // A bare "ping" and "go ..." still answer; nothing else does.
        if (line == "ping" || line.rfind("go", 0) == 0)
            answers.erase(answers.begin());
        EXPECT_EQ(answers, clean) << line.substr(0, 40);
    }
    EXPECT_EQ(TimelessAnswers(before + "move F5\nmove A1\n" + after), clean);
    EXPECT_EQ(TimelessAnswers("set depth 2\nmove F5\r\ngo\r\n"), clean);
    EXPECT_EQ(TimelessAnswers(before + "go"), clean);  // the last line without its line feed
}

// An input that hands over text as the test sends it, and an output whose lines the test can wait
// for, so that a command can be sent while the session works.
class LiveSession {
public:
    LiveSession() : worker_([this] { RunNBoard(inStream_, outStream_); }) {}
    ~LiveSession()
    {
        input_.close();
        worker_.join();
    }

    void send(const std::string& text) { input_.send(text); }

    // The next answer that starts with `start`, with every answer up to it; empty when none came in
    // a minute (the session is stuck).
    std::vector<std::string> waitFor(const std::string& start) { return output_.waitFor(start); }

private:
    class Input : public std::streambuf {
    public:
        void send(const std::string& text)
        {
            std::lock_guard lock(mutex_);
            pending_ += text;
            ready_.notify_one();
        }
        void close()
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            ready_.notify_one();
        }

    protected:
        int_type underflow() override
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return closed_ || !pending_.empty(); });
            if (pending_.empty())
                return traits_type::eof();
            current_ = std::move(pending_);
            pending_.clear();
            setg(current_.data(), current_.data(), current_.data() + current_.size());
            return traits_type::to_int_type(current_[0]);
        }

    private:
        std::mutex mutex_;
        std::condition_variable ready_;
        std::string pending_;
        std::string current_;
        bool closed_ = false;
    };

    class Output : public std::streambuf {
    public:
        std::vector<std::string> waitFor(const std::string& start)
        {
            std::unique_lock lock(mutex_);
            std::vector<std::string> seen;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            for (;;) {
                const std::size_t end = text_.find('\n', read_);
                if (end != std::string::npos) {
                    seen.push_back(text_.substr(read_, end - read_));
                    read_ = end + 1;
                    if (seen.back().rfind(start, 0) == 0)
                        return seen;
                } else if (ready_.wait_until(lock, deadline) == std::cv_status::timeout) {
                    return {};
                }
            }
        }

    protected:
        int_type overflow(int_type c) override
        {
            if (!traits_type::eq_int_type(c, traits_type::eof())) {
                std::lock_guard lock(mutex_);
                text_ += traits_type::to_char_type(c);
                ready_.notify_all();
            }
            return c;
        }

    private:
        std::mutex mutex_;
        std::condition_variable ready_;
        std::string text_;
        std::size_t read_ = 0;
    };

    Input input_;
    Output output_;
    std::istream inStream_{&input_};
    std::ostream outStream_{&output_};
    std::thread worker_;
};

TEST(NBoardTest, PingStopsALongSearchOrSolveAndTheNextCommandWorks)
{
    // Depth 20 searches for hours; depth 60 solves from the start position.
    for (const char* depth : {"20", "60"}) {
        LiveSession session;
        session.send(std::string("set depth ") + depth + "\ngo\n");
        ASSERT_FALSE(session.waitFor("status thinking").empty()) << depth;
        session.send("ping 1\n");
        const std::vector<std::string> upToPong = session.waitFor("pong 1");
        ASSERT_FALSE(upToPong.empty()) << depth;
        for (const std::string& answer : upToPong)
            EXPECT_NE(answer.rfind("===", 0), 0u) << "a stopped search answers nothing: " << answer;
        // The classic search, whose answer the test works out for itself.
        session.send("set strength classic\nset depth 1\ngo\n");
        const std::vector<std::string> next = session.waitFor("===");
        ASSERT_FALSE(next.empty()) << depth;
        BoardModel model = ParseBoardText(OthelloStart, 8);
        const Expected expected = SearchAnswer(model, Black, 1);
        EXPECT_EQ(WithoutTime(next.back()), "=== " + expected.move + '/' + expected.eval);
    }
}

}  // namespace
}  // namespace reversi
