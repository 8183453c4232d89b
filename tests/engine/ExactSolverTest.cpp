#include "board/BoardText.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "engine/ExactSolver.h"
#include "engine/SearchObserver.h"
#include "support/RecordingObserver.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The exact solver against a plain minimax over the board's own rules, written out here without
// pruning, ordering or memory, on small boards and short endgames of every width of bit board.
namespace reversi {
namespace {

using testing::RandomGame;
using testing::RecordingObserver;
using testing::StartPosition;

// The final score once neither side can move, from `colour`'s side: the empty cells go to the winner.
int FinalScore(const BoardModel& m, char colour)
{
    const StoneCount count = CountStones(m);
    const int own = colour == Black ? count.black : count.white;
    const int other = colour == Black ? count.white : count.black;
    const int empties = m.BoardSize * m.BoardSize - own - other;
    return own > other ? own - other + empties : own < other ? own - other - empties : 0;
}

// Every legal move of `colour` in scan order (column by column, top to bottom) with its exact score.
std::vector<std::pair<int, int>> ScoredMoves(const BoardModel& m, char colour);

// The exact score of `colour` to move: its best move, a pass, or the end of the game.
int PlainScore(const BoardModel& m, char colour)
{
    const auto moves = ScoredMoves(m, colour);
    if (!moves.empty()) {
        int best = moves.front().second;
        for (const auto& [cell, score] : moves)
            best = std::max(best, score);
        return best;
    }
    if (HasLegalMove(m, Opponent(colour)))
        return -PlainScore(m, Opponent(colour));
    return FinalScore(m, colour);
}

std::vector<std::pair<int, int>> ScoredMoves(const BoardModel& m, char colour)
{
    std::vector<std::pair<int, int>> moves;
    for (int x = 0; x < m.BoardSize; ++x) {
        for (int y = 0; y < m.BoardSize; ++y) {
            if (!CanPlace(m, colour, x, y))
                continue;
            BoardModel next = m;
            PlaceStone(next, colour, x, y);
            moves.emplace_back(x * m.BoardSize + y, -PlainScore(next, Opponent(colour)));
        }
    }
    return moves;
}

struct Answer {
    int score = 0;
    int x = -1;
    int y = -1;

    friend bool operator==(const Answer&, const Answer&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Answer& a)
    {
        return out << a.score << " (" << a.x << ", " << a.y << ")";
    }
};

// The plain minimax's answer from the scored moves: the first in scan order among those with the
// best score (with winLossDraw, the best sign of the score), or no move with the score after a
// pass or at the end.
Answer PlainAnswer(const BoardModel& m, char colour, const std::vector<std::pair<int, int>>& moves, bool winLossDraw)
{
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    if (moves.empty()) {
        const int score = PlainScore(m, colour);
        return {winLossDraw ? sign(score) : score, -1, -1};
    }
    Answer best{-1000, -1, -1};
    for (const auto& [cell, exact] : moves) {
        const int score = winLossDraw ? sign(exact) : exact;
        if (score > best.score)
            best = {score, cell / m.BoardSize, cell % m.BoardSize};
    }
    return best;
}

Answer Solved(const BoardModel& m, char colour, bool winLossDraw = false, int threads = 1)
{
    SearchObserver observer;
    const ExactResult r = SolveExactly(m, colour, observer, {winLossDraw, threads});
    EXPECT_FALSE(r.stopped);
    EXPECT_GT(r.nodes, 0);
    return {r.score, r.x, r.y};
}

// A second reference for longer endgames on boards of up to 8 x 8: fail-soft alpha-beta in scan
// order over plain bit sets (cell (x, y) at bit x * size + y), stepping cell by cell along each of
// the eight lines, without ordering or memory.
class AlphaBetaReference {
public:
    AlphaBetaReference(const BoardModel& m, char colour) : size_(m.BoardSize)
    {
        for (int x = 0; x < size_; ++x) {
            for (int y = 0; y < size_; ++y) {
                if (m.board.at(x, y) == colour)
                    own_ |= bit(x, y);
                else if (m.board.at(x, y) == Opponent(colour))
                    opponent_ |= bit(x, y);
            }
        }
    }

    // The first move in scan order among the best, each move's score searched with a window
    // wide enough to make it exact; or no move with the score after a pass or at the end.
    Answer answer() const
    {
        Answer best{-1000, -1, -1};
        for (int x = 0; x < size_; ++x) {
            for (int y = 0; y < size_; ++y) {
                const std::uint64_t turned = turnedBy(own_, opponent_, x, y);
                if (turned == 0)
                    continue;
                const int score = -solve(opponent_ ^ turned, own_ | turned | bit(x, y), -Beyond, Beyond, false);
                if (score > best.score)
                    best = {score, x, y};
            }
        }
        if (best.x < 0)
            best.score = solve(own_, opponent_, -Beyond, Beyond, false);
        return best;
    }

private:
    static constexpr int Beyond = 1000;

    std::uint64_t bit(int x, int y) const { return std::uint64_t{1} << (x * size_ + y); }

    // The opposing stones a stone of `own` on the empty (x, y) encloses.
    std::uint64_t turnedBy(std::uint64_t own, std::uint64_t opponent, int x, int y) const
    {
        if (((own | opponent) & bit(x, y)) != 0)
            return 0;
        std::uint64_t turned = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                std::uint64_t run = 0;
                int cx = x + dx;
                int cy = y + dy;
                for (; cx >= 0 && cx < size_ && cy >= 0 && cy < size_ && (opponent & bit(cx, cy)) != 0; cx += dx, cy += dy)
                    run |= bit(cx, cy);
                if ((dx != 0 || dy != 0) && cx >= 0 && cx < size_ && cy >= 0 && cy < size_ && (own & bit(cx, cy)) != 0)
                    turned |= run;
            }
        }
        return turned;
    }

    int solve(std::uint64_t own, std::uint64_t opponent, int alpha, int beta, bool passed) const
    {
        int best = -Beyond;
        for (int x = 0; x < size_ && best < beta; ++x) {
            for (int y = 0; y < size_ && best < beta; ++y) {
                const std::uint64_t turned = turnedBy(own, opponent, x, y);
                if (turned != 0)
                    best = std::max(best, -solve(opponent ^ turned, own | turned | bit(x, y), -beta, -std::max(alpha, best), false));
            }
        }
        if (best != -Beyond)
            return best;
        if (!passed)
            return -solve(opponent, own, -beta, -alpha, true);
        const int diff = std::popcount(own) - std::popcount(opponent);
        const int empties = size_ * size_ - std::popcount(own | opponent);
        return diff > 0 ? diff + empties : diff < 0 ? diff - empties : 0;
    }

    int size_;
    std::uint64_t own_ = 0;
    std::uint64_t opponent_ = 0;
};

void ExpectSameAsAlphaBeta(const BoardModel& m, char colour)
{
    const Answer expected = AlphaBetaReference(m, colour).answer();
    const std::string where = FormatBoardText(m) + " " + colour;
    EXPECT_EQ(Solved(m, colour, false, 2), expected) << where;  // threads share positions from 14 empty cells
    EXPECT_EQ(Solved(m, colour, true).score, (expected.score > 0) - (expected.score < 0)) << where;
}

void ExpectSameAsPlainMinimax(const BoardModel& m, char colour)
{
    const std::string where = std::to_string(m.BoardSize) + " " + FormatBoardText(m) + " " + colour;
    const auto moves = ScoredMoves(m, colour);
    EXPECT_EQ(Solved(m, colour), PlainAnswer(m, colour, moves, false)) << where;
    EXPECT_EQ(Solved(m, colour, true), PlainAnswer(m, colour, moves, true)) << where;
}

// Every position (with its side to move) that 4 x 4 games reach, found by playing every line.
void CollectPositions(const BoardModel& m, char colour, std::set<std::pair<std::string, char>>& seen,
                      std::vector<std::pair<BoardModel, char>>& positions)
{
    if (!seen.insert({FormatBoardText(m), colour}).second)
        return;
    positions.emplace_back(m, colour);
    bool moved = false;
    for (int x = 0; x < m.BoardSize; ++x) {
        for (int y = 0; y < m.BoardSize; ++y) {
            if (!CanPlace(m, colour, x, y))
                continue;
            moved = true;
            BoardModel next = m;
            PlaceStone(next, colour, x, y);
            CollectPositions(next, Opponent(colour), seen, positions);
        }
    }
    if (!moved && HasLegalMove(m, Opponent(colour)))
        CollectPositions(m, Opponent(colour), seen, positions);
}

TEST(ExactSolverTest, EveryReachablePositionOfFourByFourMatchesPlainMinimax)
{
    std::set<std::pair<std::string, char>> seen;
    std::vector<std::pair<BoardModel, char>> positions;
    CollectPositions(StartPosition(4), Black, seen, positions);
    ASSERT_GT(positions.size(), 1000u);
    for (const auto& [m, colour] : positions)
        ExpectSameAsPlainMinimax(m, colour);
}

// Random games played to a given number of empty cells, on every width of bit board: one word
// (up to 8 x 8), two (9 x 9) and more, up to the seven words of 20 x 20.
TEST(ExactSolverTest, RandomEndgamesOfEverySizeMatchPlainMinimax)
{
    const struct {
        int size;
        int seeds;
        std::vector<int> empties;
    } cases[] = {
        {5, 30, {4, 7, 9}}, {6, 12, {5, 8}}, {6, 2, {10}}, {7, 4, {6, 8}}, {8, 6, {3, 6, 8}}, {8, 2, {10}},
        {9, 3, {7, 8}},     {12, 2, {7}},    {20, 1, {6}},
    };
    for (const auto& c : cases) {
        for (const int empties : c.empties) {
            for (int seed = 1; seed <= c.seeds; ++seed) {
                const BoardModel m =
                    RandomGame(c.size, static_cast<std::uint32_t>(seed * 7919 + empties), c.size * c.size - 4 - empties);
                for (const char colour : {Black, White})
                    ExpectSameAsPlainMinimax(m, colour);
            }
        }
    }
}

// Longer 8 x 8 endgames, where the solver takes its 8 x 8 path with the table, the ordering and
// the stable stones, against the alpha-beta reference.
TEST(ExactSolverTest, EightByEightEndgamesOfUpToTwelveEmptyCellsMatchAlphaBeta)
{
    for (const int empties : {11, 12}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const BoardModel m = RandomGame(8, seed * 104729 + static_cast<std::uint32_t>(empties), 60 - empties);
            for (const char colour : {Black, White})
                ExpectSameAsAlphaBeta(m, colour);
        }
    }
}

// Endings where an empty cell stays empty, or fills only late: holes with a side's stones all
// around, and a game that ends with cells left over; and a last move that fills the board.
TEST(ExactSolverTest, EightByEightEndingsMatchAlphaBeta)
{
    for (const char* cells : {
             "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBW.",
             ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBWBBBBBBBB.",
             ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBWB.",
             ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBW..BBBBBW..",
             "..BBBBBB.BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBWW.BBBBW...",
             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.WWWWWWW.WWWWWBB.WWWWWB.",
         }) {
        for (const char colour : {Black, White})
            ExpectSameAsAlphaBeta(ParseBoardText(cells, 8), colour);
    }
}

// Every position along played 5 x 5 games, from a few moves in, with its side to move.
TEST(ExactSolverTest, EveryPositionOfPlayedFiveByFiveGamesMatchesAlphaBeta)
{
    constexpr int FirstMove = 5;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const Game game = testing::RandomWholeGame(5, seed);
        ASSERT_GT(game.moves().size(), std::size_t{FirstMove});
        for (int k = FirstMove; k <= static_cast<int>(game.moves().size()); ++k)
            ExpectSameAsAlphaBeta(game.positionAfter(k), Colour(game.sideToMoveAfter(k)));
    }
}

TEST(ExactSolverTest, WholeFiveByFiveGamesAgreeWithTheirWinLossDrawProofs)
{
    // From the start position and early in random games: too large for the plain minimax, but the
    // exact score and the win/draw/loss proof come from different windows and must agree.
    for (int seed = 1; seed <= 6; ++seed) {
        const BoardModel m = RandomGame(5, static_cast<std::uint32_t>(seed), seed - 1);
        for (const char colour : {Black, White}) {
            const Answer exact = Solved(m, colour, false, 2);
            const Answer wld = Solved(m, colour, true);
            EXPECT_EQ(wld.score, (exact.score > 0) - (exact.score < 0)) << FormatBoardText(m) << colour;
        }
    }
}

// Published FFO endgame test positions: the cells row by row from the top, the side to move,
// the exact score and the best moves, the first in scan order first.
struct FfoPosition {
    const char* cells;
    char colour;
    int score;
    int x, y;
};

constexpr FfoPosition Ffo40{"W..WWWWB.WWWWWWBWWBBWWWBWWBWWWBBWWWWWWBB...WWWWB....W..B........", Black, 38, 0, 1};
constexpr FfoPosition Ffo41{".WWWWW....WWWWB..WWWWWW.BBBBBWW..BBWWB..WWBWBB....WBBW...WWW..W.", Black, 0, 7, 3};

TEST(ExactSolverTest, PublishedEndgamesGetTheirScoresOnAnyNumberOfThreads)
{
    for (const FfoPosition& ffo : {Ffo40}) {
        const BoardModel m = ParseBoardText(ffo.cells, 8);
        for (const int threads : {1, 2})
            EXPECT_EQ(Solved(m, ffo.colour, false, threads), (Answer{ffo.score, ffo.x, ffo.y})) << ffo.cells << threads;
        EXPECT_EQ(Solved(m, ffo.colour, true, 2), (Answer{(ffo.score > 0) - (ffo.score < 0), ffo.x, ffo.y}))
            << ffo.cells;
    }
}

TEST(ExactSolverTest, ReportsRootProgressUpToAllMovesDone)
{
    RecordingObserver observer;
    const ExactResult r = SolveExactly(ParseBoardText(Ffo40.cells, 8), Black, observer, {});
    ASSERT_FALSE(r.stopped);
    ASSERT_FALSE(observer.statuses.empty());
    EXPECT_TRUE(std::is_sorted(observer.statuses.begin(), observer.statuses.end(), [](const auto& a, const auto& b) {
        return std::stoi(a.substr(9)) < std::stoi(b.substr(9));
    }));
    EXPECT_EQ(observer.statuses.back(), testing::ProgressStatus(100));
}

TEST(ExactSolverTest, AStopRequestEndsTheSolve)
{
    for (const int threads : {1, 2}) {
        RecordingObserver observer;
        observer.onStillSearching = [&] { observer.stop = true; };
        const ExactResult r = SolveExactly(ParseBoardText(Ffo41.cells, 8), Black, observer, {false, threads});
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(observer.stillSearchingCalls, 1);
    }
}

}  // namespace
}  // namespace reversi
