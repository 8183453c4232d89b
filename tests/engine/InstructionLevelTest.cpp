/*
 * Checks the choice of level first, on made-up processor features, so that no such hardware is
 * needed, and then the engines themselves on the levels LevelsHere finds. Probes supplies the
 * positions. For each one the plain engine's results are taken once, and the engine of each level
 * must then reproduce them, down to the number of nodes. Positions with other letters or many
 * empty cells leave out the parts that do not apply to them.
 */
#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/BitEngine.h"
#include "engine/BitPosition.h"
#include "engine/InstructionLevel.h"
#include "engine/SearchObserver.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The choice of instruction level, and every level this processor has against the plain one: the
// same searches (score, move and positions made), solves, trial counts and strong searches. The whole test suite
// also runs again with REVERSI_PLAIN=1 (scripts/test), which makes the program itself run the
// plain level.
namespace reversi {
namespace {

TEST(InstructionLevelTest, TheHighestLevelWhoseEveryInstructionSetIsThere)
{
    // A level needs the instruction sets of the levels below it as well: AVX2, BMI and AVX-512
    // without POPCNT still give Plain. The last row sets its features by position, not by name, so
    // it depends on the number and order of the fields in ProcessorFeatures.
    const struct {
        ProcessorFeatures features;
        InstructionLevel level;
    } cases[] = {
        {{}, InstructionLevel::Plain},
        {{.popcnt = true}, InstructionLevel::Plain},  // SSE4.2 missing
        {{.popcnt = true, .sse42 = true}, InstructionLevel::Popcnt},
        {{.popcnt = true, .sse42 = true, .avx2 = true, .bmi1 = true}, InstructionLevel::Popcnt},  // no BMI2
        {{.avx2 = true, .bmi1 = true, .bmi2 = true, .avx512 = true}, InstructionLevel::Plain},  // no POPCNT
        {{.popcnt = true, .sse42 = true, .avx2 = true, .bmi1 = true, .bmi2 = true}, InstructionLevel::Avx2},
        {{true, true, true, true, true, true}, InstructionLevel::Avx512},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HighestLevel(c.features), c.level) << LevelName(c.level);
        EXPECT_EQ(LevelToRun(c.features, nullptr), c.level) << LevelName(c.level);
        // Of the strings tried here only "1" forces the plain level; nullptr and the others leave
        // the choice to the features.
        EXPECT_EQ(LevelToRun(c.features, "1"), InstructionLevel::Plain) << LevelName(c.level);
        for (const char* notPlain : {"", "0", "yes"})
            EXPECT_EQ(LevelToRun(c.features, notPlain), c.level) << '"' << notPlain << '"';
    }
}

// The levels this processor can run, the plain one first.
std::vector<InstructionLevel> LevelsHere()
{
    std::vector<InstructionLevel> levels;
    // Counting up relies on the enumerators running from Plain at 0 without gaps, each level above
    // those it includes. The bound is what the processor has, not ChosenInstructionLevel(), so the
    // higher levels are compared even when the program itself is told to run the plain one.
    for (int level = 0; level <= static_cast<int>(HighestLevel(ThisProcessor())); ++level)
        levels.push_back(static_cast<InstructionLevel>(level));
    return levels;
}

TEST(InstructionLevelTest, EachLevelsEngineIsThatLevelsAndTheChosenOneRuns)
{
    for (const InstructionLevel level : LevelsHere())
        EXPECT_EQ(BitEngineOf(level).level, level) << LevelName(level);
    // Holds whichever level was chosen, so also in the run that forces the plain one.
    EXPECT_EQ(ChosenBitEngine().level, ChosenInstructionLevel());
}

// One position to compare the levels on, with the side to move and the search depth; the name only
// labels failures.
struct Probe {
    std::string name;
    BoardModel model;
    char colour;
    int depth;
};

std::vector<Probe> Probes()
{
    using testing::RandomGame;
    using testing::RandomGameWithForeignLetters;
    // The sizes range from 64 cells, which fit one 64-bit word, to 400, which need several, and
    // the depth falls as the board grows. The two endgames are there for the solver: with four
    // stones at the start and one more each ply, 46 plies on 8 x 8 leave 14 empty cells and 84 on
    // 10 x 10 leave 12.
    return {
        {"8x8 middle game", RandomGame(8, 3, 24), Black, 6},
        {"6x6 middle game", RandomGame(6, 4, 12), White, 6},
        {"8x8 with letters", RandomGameWithForeignLetters(8, 5, 24), White, 5},
        {"13x13 middle game", RandomGame(13, 6, 50), Black, 4},
        {"20x20 middle game", RandomGame(20, 7, 90), White, 3},
        {"20x20 with letters", RandomGameWithForeignLetters(20, 8, 90), Black, 3},
        {"8x8 endgame", RandomGame(8, 9, 46), White, 4},
        {"10x10 endgame", RandomGame(10, 10, 84), Black, 4},
    };
}

TEST(InstructionLevelTest, EveryLevelSearchesSolvesAndCountsAsThePlainOne)
{
    const BitEngine& plain = BitEngineOf(InstructionLevel::Plain);
    for (const Probe& p : Probes()) {
        SearchObserver host;
        const BitSearchOutcome searched = plain.search(p.model, host, 1, p.colour, p.depth, 0);
        // Trial moves are counted one ply shallower than the search: at 5 for a probe of depth 6.
        const std::int64_t counted = plain.count(p.model, p.depth - 1, p.colour, 1);
        // The strong search and the solver take boards of stones and empty cells only.
        const bool stonesOnly = BitRulesApply(p.model, p.colour);
        // For boards with other letters the empty answer is only a placeholder; the same flag
        // skips its comparison below.
        const StrongAnswer stronglySearched =
            stonesOnly ? plain.searchStrongly(p.model, p.colour, host, {p.depth}) : StrongAnswer{};
        // The limit keeps the solver to the endgames: the 6 x 6 middle game, with 20 cells empty
        // after 12 plies, is already beyond it.
        const bool solvable = stonesOnly && EmptyCells(p.model) <= 16;
        const ExactResult solved = solvable ? plain.solve(p.model, p.colour, host, {false, 1}) : ExactResult{};
        // The plain level comes round again here, so its results must also repeat from one run to
        // the next.
        for (const InstructionLevel level : LevelsHere()) {
            const BitEngine& engine = BitEngineOf(level);
            const std::string where = p.name + " at level " + LevelName(level) + ": " + FormatBoardText(p.model);
            const BitSearchOutcome s = engine.search(p.model, host, 1, p.colour, p.depth, 0);
            EXPECT_EQ(s.result.score, searched.result.score) << where;
            EXPECT_EQ(s.result.x, searched.result.x) << where;
            EXPECT_EQ(s.result.y, searched.result.y) << where;
            // Equal nodes ask for more than an equal move: a level that reached the same answer
            // through a different tree would fail here.
            EXPECT_EQ(s.nodes, searched.nodes) << where;
            EXPECT_EQ(engine.count(p.model, p.depth - 1, p.colour, 1), counted) << where;
            if (stonesOnly) {
                const StrongAnswer strong = engine.searchStrongly(p.model, p.colour, host, {p.depth});
                EXPECT_EQ(strong.score, stronglySearched.score) << where;
                EXPECT_EQ(strong.x, stronglySearched.x) << where;
                EXPECT_EQ(strong.y, stronglySearched.y) << where;
                EXPECT_EQ(strong.nodes, stronglySearched.nodes) << where;
            }
            if (solvable) {
                const ExactResult e = engine.solve(p.model, p.colour, host, {false, 1});
                EXPECT_EQ(e.score, solved.score) << where;
                EXPECT_EQ(e.x, solved.x) << where;
                EXPECT_EQ(e.y, solved.y) << where;
                EXPECT_EQ(e.nodes, solved.nodes) << where;
            }
        }
    }
}

}  // namespace
}  // namespace reversi
