#include "engine/MoveAnalysis.h"

#include "board/BoardText.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "engine/ComputerChoice.h"
#include "engine/Evaluate.h"
#include "engine/ExactSolver.h"
#include "engine/FullWidthSearch.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"
#include "support/Positions.h"
#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace reversi {
namespace {

using testing::RandomGame;

struct Position {
    BoardModel model;
    char colour;
};

// Positions of random games on boards of 4 to 8 cells a side, from the opening to a few cells
// before the end, for whichever side can move there.
std::vector<Position> Midgames()
{
    std::vector<Position> positions;
    for (const int size : {4, 5, 6, 8})
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            const int plies = static_cast<int>(seed * 7) % (size * size - 6);
            const BoardModel model = RandomGame(size, seed * 31 + static_cast<std::uint32_t>(size), plies);
            for (const char colour : {Black, White})
                if (HasLegalMove(model, colour))
                    positions.push_back({model, colour});
        }
    return positions;
}

bool GameOver(const BoardModel& model) { return !HasLegalMove(model, Black) && !HasLegalMove(model, White); }

double MoverView(int blackScore, char colour) { return colour == White ? -blackScore : blackScore; }

double HeldToBoard(double discs, const BoardModel& model)
{
    const double cells = model.BoardSize * model.BoardSize;
    return std::clamp(discs, -cells, cells);
}

// The classic search's choice, by the plain full-width search.
struct Reply {
    int score = 0;
    int x = -1;
};
Reply FullWidth(BoardModel model, int depth, char colour)
{
    SearchObserver quiet;
    FullWidthSearch search(model, quiet);
    int x = -1;
    int y = -1;
    const int score = search.SearchMove(depth, colour, x, y);
    return {score, x};
}

AnalysisLimits Limits(int depth, Strength strength = Strength::Classic, int exactEmpties = 0)
{
    return AnalysisLimits{.depth = depth, .threads = 1, .strength = strength, .exactEmpties = exactEmpties};
}

MoveAnalysis Analyze(const BoardModel& model, char colour, const AnalysisLimits& limits)
{
    SearchObserver quiet;
    return AnalyzeMoves(model, colour, limits, quiet);
}

// Every legal move once, best first, equal values in scan order; but for values held at the board's
// bound, which are ranked by what they were before.
void ExpectRankedLegalMoves(const BoardModel& model, char colour, const MoveAnalysis& analysis)
{
    const double bound = model.BoardSize * model.BoardSize;
    std::vector<int> legal;
    for (int x = 0; x < model.BoardSize; ++x)
        for (int y = 0; y < model.BoardSize; ++y)
            if (CanPlace(model, colour, x, y))
                legal.push_back(x * model.BoardSize + y);
    std::vector<int> judged;
    for (const MoveValue& move : analysis.moves)
        judged.push_back(move.x * model.BoardSize + move.y);
    for (std::size_t i = 1; i < analysis.moves.size(); ++i) {
        const MoveValue& before = analysis.moves[i - 1];
        const MoveValue& after = analysis.moves[i];
        EXPECT_GE(before.discs, after.discs) << FormatBoardText(model);
        if (before.discs == after.discs && std::abs(before.discs) < bound) {
            EXPECT_LT(judged[i - 1], judged[i]) << FormatBoardText(model);
        }
    }
    std::sort(judged.begin(), judged.end());
    EXPECT_EQ(judged, legal) << FormatBoardText(model);
}

// What the position after a move is worth to its mover, searched at `depth` by the strong search
// or by the plain full-width search, found here without the analysis: nothing where the classic
// search counts no move there.
struct Expected {
    double discs = 0;
    bool exact = false;
    bool known = true;
};
Expected ValueAfter(const BoardModel& after, char mover, int depth, Strength strength)
{
    if (GameOver(after)) {
        const StoneCount count = FinalCount(after);
        return {MoverView(count.black - count.white, mover), true};
    }
    const char opponent = Opponent(mover);
    if (strength == Strength::Strong) {
        SearchObserver quiet;
        const StrongAnswer answer = SearchStrongly(after, opponent, quiet, StrongOptions{std::max(depth, 0)});
        return {-static_cast<double>(answer.score) / strong::UnitsPerDisc};
    }
    // Where the opponent must pass, the mover moves again at the same depth.
    const char next = HasLegalMove(after, opponent) ? opponent : mover;
    if (depth < 0)
        return {MoverView(Evaluate(after), mover) / StoneWorth};
    const Reply reply = FullWidth(after, depth, next);
    return {MoverView(reply.score, mover) / StoneWorth, false, reply.x >= 0};
}

TEST(MoveAnalysisTest, EveryMoveIsWorthThePositionItLeavesSearchedOnePlyShallower)
{
    int passes = 0;
    int endings = 0;
    int uncounted = 0;
    for (const Position& p : Midgames())
        for (const Strength strength : {Strength::Classic, Strength::Strong})
            for (int depth = strength == Strength::Classic ? 0 : 1; depth <= 3; ++depth) {
                const MoveAnalysis analysis = Analyze(p.model, p.colour, Limits(depth, strength));
                ASSERT_FALSE(analysis.empty());
                EXPECT_EQ(analysis.depth, depth);
                EXPECT_FALSE(analysis.solved);
                ExpectRankedLegalMoves(p.model, p.colour, analysis);
                for (const MoveValue& move : analysis.moves) {
                    BoardModel after = p.model;
                    PlaceStone(after, p.colour, move.x, move.y);
                    const Expected expected = ValueAfter(after, p.colour, depth - 1, strength);
                    const std::string where = FormatBoardText(p.model) + ' ' + p.colour + ' ' + std::to_string(move.x) +
                                              ' ' + std::to_string(move.y) + " depth " + std::to_string(depth);
                    EXPECT_EQ(move.depth, depth);
                    if (expected.known) {
                        EXPECT_DOUBLE_EQ(move.discs, HeldToBoard(expected.discs, after)) << where;
                        EXPECT_EQ(move.exact, expected.exact) << where;
                    } else {
                        // The classic search counts none of the replies: the best reply's value stands.
                        SearchObserver quiet;
                        const MoveValue reply = ValuePosition(after, Opponent(p.colour), Limits(depth - 1), quiet);
                        EXPECT_DOUBLE_EQ(move.discs, BlackView(reply.discs, p.colour)) << where;
                        EXPECT_EQ(move.exact, reply.exact) << where;
                        ++uncounted;
                    }
                    passes += !GameOver(after) && !HasLegalMove(after, Opponent(p.colour));
                    endings += GameOver(after);
                }
            }
    // The table holds each kind of move the definition treats apart.
    EXPECT_GT(passes, 0);
    EXPECT_GT(endings, 0);
    EXPECT_GT(uncounted, 0);
}

TEST(MoveAnalysisTest, TheComputerPlaysTheBestOfTheMovesItsClassicSearchCounts)
{
    int withUncounted = 0;
    for (const Position& p : Midgames())
        for (int depth = 0; depth <= 3; ++depth) {
            const MoveAnalysis analysis = Analyze(p.model, p.colour, Limits(depth));
            // The moves the classic search counts at the root: each ends the depth, fills the board, or
            // leaves the opponent a counted reply. A move that ends the game before the board is full
            // has its final result here, but only its evaluation at depth 0 there.
            std::vector<const MoveValue*> counted;
            bool endsEarly = false;
            for (const MoveValue& move : analysis.moves) {
                BoardModel after = p.model;
                PlaceStone(after, p.colour, move.x, move.y);
                endsEarly = endsEarly || (GameOver(after) && BoardResult(after) == Undecided);
                if (depth == 0 || BoardResult(after) != Undecided || FullWidth(after, depth - 1, Opponent(p.colour)).x >= 0)
                    counted.push_back(&move);
            }
            if (counted.empty() || (depth == 0 && endsEarly))
                continue;
            withUncounted += counted.size() < analysis.moves.size();
            BoardModel model = p.model;
            SearchObserver quiet;
            const ComputerChoice choice =
                ChooseComputerMove(model, quiet, p.colour, ComputerSettings{.depth = depth, .threads = 1});
            ASSERT_FALSE(choice.shallow);
            const std::string where = FormatBoardText(p.model) + ' ' + p.colour + " depth " + std::to_string(depth);
            EXPECT_EQ(choice.x, counted.front()->x) << where;
            EXPECT_EQ(choice.y, counted.front()->y) << where;
            EXPECT_DOUBLE_EQ(counted.front()->discs, HeldToBoard(MoverView(choice.score.value, p.colour) / StoneWorth, model))
                << where;
            if (counted.size() == analysis.moves.size()) {
                EXPECT_EQ(counted.front(), &analysis.best()) << where;
            }
        }
    EXPECT_GT(withUncounted, 0);
}

// Endgames with at most 9 empty cells, on 6 x 6 and 8 x 8, for a side that can move or must pass.
std::vector<Position> Endgames()
{
    std::vector<Position> endgames;
    for (const int size : {6, 8})
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            const BoardModel model = RandomGame(size, seed, size * size - 4 - 5 - static_cast<int>(seed % 4));
            if (!GameOver(model))
                for (const char colour : {Black, White})
                    endgames.push_back({model, colour});
        }
    return endgames;
}

TEST(MoveAnalysisTest, FewEnoughEmptyCellsGiveTheSolversExactValues)
{
    int passes = 0;
    for (const Position& p : Endgames()) {
        SearchObserver quiet;
        const ExactResult root = SolveExactly(p.model, p.colour, quiet, SolveOptions{.threads = 1});
        for (const Strength strength : {Strength::Classic, Strength::Strong}) {
            const int empties = EmptyCells(p.model);
            const MoveAnalysis analysis = Analyze(p.model, p.colour, Limits(2, strength, empties));
            const std::string where = FormatBoardText(p.model) + ' ' + p.colour;
            ASSERT_FALSE(analysis.empty());
            EXPECT_TRUE(analysis.solved);
            EXPECT_EQ(analysis.depth, empties);
            EXPECT_EQ(analysis.best().discs, root.score) << where;
            EXPECT_EQ(analysis.best().x, root.x) << where;
            EXPECT_EQ(analysis.best().y, root.y) << where;
            for (const MoveValue& move : analysis.moves) {
                EXPECT_TRUE(move.exact);
                EXPECT_EQ(move.depth, empties);
                if (move.isPass())
                    continue;
                BoardModel after = p.model;
                PlaceStone(after, p.colour, move.x, move.y);
                EXPECT_EQ(move.discs, -SolveExactly(after, Opponent(p.colour), quiet, SolveOptions{.threads = 1}).score)
                    << where;
            }
            if (HasLegalMove(p.model, p.colour))
                ExpectRankedLegalMoves(p.model, p.colour, analysis);
            else
                ++passes;
            // One cell short of the threshold, the values are searched.
            EXPECT_FALSE(Analyze(p.model, p.colour, Limits(2, strength, empties - 1)).solved);
        }
    }
    EXPECT_GT(passes, 0);
}

TEST(MoveAnalysisTest, ASideThatMustPassHasItsPassAloneWorthTheOpponentsBestMove)
{
    // White has no move in any: Black fills a1 and takes all 16 cells, or takes White's one stone
    // with c1 and ends the game 16 to 0, or (5 x 5) plays on.
    const struct {
        const char* board;
        int size;
    } cases[] = {
        {".WBB/BBBB/BBBB/BBBB", 4},
        {"BW../..../..../....", 4},
        {"B..B./WW.../...W./B..WB/.BBBB", 5},
    };
    for (const auto& c : cases) {
        const BoardModel model = ParseBoardText(c.board, c.size);
        ASSERT_FALSE(HasLegalMove(model, White)) << c.board;
        for (const int depth : {1, 2, 3}) {
            const MoveAnalysis analysis = Analyze(model, White, Limits(depth));
            ASSERT_EQ(analysis.moves.size(), 1u);
            const MoveValue& pass = analysis.best();
            EXPECT_TRUE(pass.isPass());
            EXPECT_EQ(pass.depth, depth);
            // The pass is no ply: Black's position keeps the depth.
            SearchObserver quiet;
            const MoveValue black = ValuePosition(model, Black, Limits(depth), quiet);
            EXPECT_DOUBLE_EQ(pass.discs, -black.discs) << c.board;
            EXPECT_EQ(pass.exact, black.exact) << c.board;
        }
    }
    // Neither side can move: the empty cell goes to White, who leads 15 to 0.
    const MoveAnalysis over = Analyze(ParseBoardText(".WWW/WWWW/WWWW/WWWW", 4), Black, Limits(3));
    ASSERT_EQ(over.moves.size(), 1u);
    EXPECT_EQ(over.best(), (MoveValue{-1, -1, -16, true, 3}));
}

// An 8 x 8 position of the middle game, Black to move.
BoardModel Middlegame() { return RandomGame(8, 5, 20); }

TEST(MoveAnalysisTest, DeepeningReportsEveryDepthAsAnAnalysisAtThatDepthWouldGiveIt)
{
    const BoardModel model = Middlegame();
    for (const Strength strength : {Strength::Classic, Strength::Strong}) {
        std::vector<MoveAnalysis> reports;
        SearchObserver quiet;
        const MoveAnalysis last = DeepenMoveAnalysis(model, Black, Limits(4, strength), quiet,
                                                     [&](const MoveAnalysis& analysis) { reports.push_back(analysis); });
        ASSERT_EQ(reports.size(), 4u);
        for (int depth = 1; depth <= 4; ++depth) {
            const MoveAnalysis& report = reports[static_cast<std::size_t>(depth - 1)];
            EXPECT_EQ(report.depth, depth);
            EXPECT_EQ(report.moves, Analyze(model, Black, Limits(depth, strength)).moves) << depth;
        }
        EXPECT_EQ(last.moves, reports.back().moves);
    }

    // A position to be solved shows depth 1 first, then the exact values.
    const BoardModel endgame = RandomGame(6, 3, 26);
    const int empties = EmptyCells(endgame);
    ASSERT_TRUE(HasLegalMove(endgame, Black));
    std::vector<MoveAnalysis> reports;
    SearchObserver quiet;
    const MoveAnalysis solved = DeepenMoveAnalysis(endgame, Black, Limits(5, Strength::Classic, empties), quiet,
                                                   [&](const MoveAnalysis& analysis) { reports.push_back(analysis); });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].moves, Analyze(endgame, Black, Limits(1)).moves);
    EXPECT_TRUE(solved.solved);
    EXPECT_EQ(solved.moves, Analyze(endgame, Black, Limits(5, Strength::Classic, empties)).moves);
}

TEST(MoveAnalysisTest, ThinkingByTimeKeepsTheDeepestDepthCompleted)
{
    const BoardModel model = Middlegame();
    for (const Strength strength : {Strength::Classic, Strength::Strong}) {
        AnalysisLimits limits = Limits(0, strength);
        limits.seconds = 0.05;
        std::vector<int> depths;
        SearchObserver quiet;
        const MoveAnalysis timed = DeepenMoveAnalysis(model, Black, limits, quiet, [&](const MoveAnalysis& analysis) {
            depths.push_back(analysis.depth);
        });
        ASSERT_FALSE(depths.empty());
        for (std::size_t i = 0; i < depths.size(); ++i)
            EXPECT_EQ(depths[i], static_cast<int>(i) + 1);
        EXPECT_EQ(timed.depth, depths.back());
        EXPECT_EQ(timed.moves, Analyze(model, Black, Limits(timed.depth, strength)).moves);
        const MoveAnalysis once = Analyze(model, Black, limits);
        ASSERT_GE(once.depth, 1);
        EXPECT_EQ(once.moves, Analyze(model, Black, Limits(once.depth, strength)).moves);
    }

    // A position to be solved is solved within the time (a minute, for a solve of milliseconds),
    // after its first depth.
    const BoardModel endgame = RandomGame(6, 3, 26);
    AnalysisLimits limits = Limits(0, Strength::Classic, EmptyCells(endgame));
    limits.seconds = 60;
    std::vector<bool> solved;
    SearchObserver quiet;
    const MoveAnalysis timed = DeepenMoveAnalysis(endgame, Black, limits, quiet, [&](const MoveAnalysis& analysis) {
        solved.push_back(analysis.solved);
    });
    EXPECT_EQ(solved, (std::vector<bool>{false, true}));
    EXPECT_EQ(timed.moves, Analyze(endgame, Black, Limits(1, Strength::Classic, EmptyCells(endgame))).moves);
}

TEST(MoveAnalysisTest, AStopRequestEndsTheAnalysisAtOnceWithWhatWasCompleted)
{
    const BoardModel model = Middlegame();
    testing::RecordingObserver stopped;
    stopped.stop = true;
    EXPECT_TRUE(AnalyzeMoves(model, Black, Limits(20), stopped).empty());
    int reports = 0;
    EXPECT_TRUE(DeepenMoveAnalysis(model, Black, Limits(20), stopped, [&](const MoveAnalysis&) { ++reports; }).empty());
    EXPECT_EQ(reports, 0);

    // Stopped after the first depth: that depth stands, and nothing deeper is reported. Depth 20
    // of the middle game would take hours.
    for (const Strength strength : {Strength::Classic, Strength::Strong}) {
        testing::RecordingObserver observer;
        std::vector<int> depths;
        const MoveAnalysis kept = DeepenMoveAnalysis(model, Black, Limits(20, strength), observer,
                                                     [&](const MoveAnalysis& analysis) {
                                                         depths.push_back(analysis.depth);
                                                         observer.stop = analysis.depth == 3;
                                                     });
        EXPECT_EQ(depths, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(kept.moves, Analyze(model, Black, Limits(3, strength)).moves);
    }

    // Asked to stop in the middle of a depth that would take hours, on one thread or several.
    for (const int threads : {1, 4}) {
        testing::RecordingObserver observer;
        observer.onStillSearching = [&] { observer.stop = observer.stillSearchingCalls >= 3; };
        AnalysisLimits deep = Limits(20);
        deep.threads = threads;
        EXPECT_TRUE(AnalyzeMoves(model, Black, deep, observer).empty());
    }
}

TEST(MoveAnalysisTest, MovesSharedOutAmongThreadsGetTheValuesOfOneThread)
{
    std::vector<Position> positions = Midgames();
    const std::vector<Position> endgames = Endgames();
    positions.insert(positions.end(), endgames.begin(), endgames.begin() + 4);
    for (const Position& p : positions)
        for (const Strength strength : {Strength::Classic, Strength::Strong}) {
            const int exact = EmptyCells(p.model) <= 9 ? 9 : 0;
            const MoveAnalysis alone = Analyze(p.model, p.colour, Limits(3, strength, exact));
            for (const int threads : {2, 5}) {
                AnalysisLimits shared = Limits(3, strength, exact);
                shared.threads = threads;
                EXPECT_EQ(Analyze(p.model, p.colour, shared).moves, alone.moves) << FormatBoardText(p.model);
            }
        }
}

TEST(MoveAnalysisTest, AReviewJudgesEveryMoveAgainstTheBestOfItsPosition)
{
    for (const std::uint32_t seed : {2u, 7u}) {
        Game game = testing::RandomWholeGame(6, seed);
        // The side to move gives up a turn it could play, as a person here may.
        game.goTo(10);
        ASSERT_TRUE(HasLegalMove(game.board(), Colour(game.sideToMove())));
        Game withPass(game.positionAfter(0), game.startSide());
        for (int i = 0; i < 10; ++i)
            withPass.play(game.moves()[static_cast<std::size_t>(i)]);
        withPass.play(Move::Pass(Colour(withPass.sideToMove())));
        for (const Game& g : {testing::RandomWholeGame(6, seed), withPass})
            for (const Strength strength : {Strength::Classic, Strength::Strong}) {
                SearchObserver quiet;
                std::vector<int> reported;
                const std::vector<MoveReview> reviews = ReviewGame(
                    g, Limits(2, strength), quiet, [&](const MoveReview& review) { reported.push_back(review.number); });
                ASSERT_EQ(reviews.size(), g.moves().size());
                int best = 0;
                int worse = 0;
                for (std::size_t i = 0; i < reviews.size(); ++i) {
                    const MoveReview& review = reviews[i];
                    const Move& move = g.moves()[i];
                    const BoardModel& position = g.positionAfter(static_cast<int>(i));
                    EXPECT_EQ(review.number, static_cast<int>(i) + 1);
                    EXPECT_EQ(reported[i], review.number);
                    EXPECT_EQ(review.colour, move.colour);
                    EXPECT_EQ(review.played.x, move.x);
                    EXPECT_EQ(review.played.y, move.isPass() ? -1 : move.y);
                    const MoveAnalysis analysis = Analyze(position, move.colour, Limits(2, strength));
                    EXPECT_EQ(review.best, analysis.best());
                    EXPECT_EQ(review.depth, 2);
                    const MoveValue* played = analysis.find(move.x, move.isPass() ? -1 : move.y);
                    if (played) {
                        EXPECT_EQ(review.played, *played);
                    } else {
                        // The pass of a side that could move: worth the opponent's best move.
                        ASSERT_TRUE(move.isPass());
                        const MoveValue reply = ValuePosition(position, Opponent(move.colour), Limits(2, strength), quiet);
                        EXPECT_DOUBLE_EQ(review.played.discs, BlackView(reply.discs, move.colour));
                    }
                    EXPECT_DOUBLE_EQ(review.loss(), review.best.discs - review.played.discs);
                    EXPECT_DOUBLE_EQ(review.blackScore(),
                                     move.colour == White ? -review.played.discs : review.played.discs);
                    if (review.played == review.best) {
                        EXPECT_EQ(review.loss(), 0.0);
                    }
                    (review.loss() == 0 ? best : worse)++;
                }
                const std::optional<MoveReview> one = ReviewMove(g, reviews.size() / 2, Limits(2, strength), quiet);
                ASSERT_TRUE(one);
                EXPECT_EQ(one->played, reviews[reviews.size() / 2].played);
                EXPECT_EQ(one->best, reviews[reviews.size() / 2].best);
                EXPECT_GT(best, 0);
                // Random moves lose discs by the classic count (the strong weights may judge every
                // move of the middle game alike until training has filled them in).
                if (strength == Strength::Classic) {
                    EXPECT_GT(worse, 0);
                }
            }
    }
}

}  // namespace
}  // namespace reversi
