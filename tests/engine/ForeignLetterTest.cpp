#include "board/BoardText.h"
#include "board/Rules.h"
#include "engine/AlphaBetaSearch.h"
#include "engine/BitPosition.h"
#include "engine/Evaluate.h"
#include "engine/FullWidthSearch.h"
#include "engine/SearchObserver.h"
#include "engine/TrialCounter.h"
#include "support/Outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

// Letters other than the two colours, as a partner may send them: each a case worked out by hand
// from the rules (such a letter continues a line, counts for neither side and turns only when it
// lies between the first and the last opposing stone of a closed run), against the rules on the
// board and against the bit boards of the fast engine; and searches whose last empty cell leaves
// a letter standing, against the full-width search.
namespace reversi {
namespace {

using testing::Outcome;

struct MoveCase {
    const char* what;
    int size;
    const char* before;  // rows from the top, '.' empty
    char colour;
    int x, y;
    const char* after;  // nullptr: no legal move there (PlaceStone still puts the stone)
};

constexpr MoveCase Cases[] = {
    {"a letter inside a run turns with it", 5, ".WQWB/...../...../...../.....", Black, 0, 0,
     "BBBBB/...../...../...../....."},
    {"a letter after the last opposing stone stays", 4, ".WQB/..../..../....", Black, 0, 0, "BBQB/..../..../...."},
    {"a run must begin with an opposing stone", 4, ".QWB/..../..../....", Black, 0, 0, nullptr},
    {"a run that meets an empty cell turns nothing", 5, ".WQQ./...../...../...../.....", Black, 0, 0, nullptr},
    {"a run that meets the side turns nothing", 4, ".WWQ/..../..../....", Black, 0, 0, nullptr},
    {"only letters between the mover and its stone", 4, ".QQB/..../..../....", White, 0, 0, nullptr},
    {"down a column, for White", 5, "...../B..../Q..../B..../W....", White, 0, 0, "W..../W..../W..../W..../W...."},
    {"two directions at once, one of them closed", 6, "....../.WQB../.Q..../.B..../....../......", Black, 0, 1,
     "....../BBQB../.Q..../.B..../....../......"},
    {"a diagonal whose first cell is a letter", 6, "B...../.Q..../..W.../...Q../....Z./......", Black, 5, 5,
     nullptr},
    {"a diagonal closed past two letters, the far one staying", 6, "B...../.Q..../..W.../...Q../....W./......", Black,
     5, 5, "B...../.Q..../..B.../...B../....B./.....B"},
    {"across the words of a 10 x 10 board", 10,
     "........../........../........../........../...WQWQB../........../........../........../........../..........",
     Black, 2, 4,
     "........../........../........../........../..BBBBQB../........../........../........../........../.........."},
    {"a letter's own move turns White runs it closes", 5, ".WBWQ/...../...../...../.....", 'Q', 0, 0,
     "QQQQQ/...../...../...../....."},
    {"and a Black stone only between the first and the last White", 4, ".WBQ/..../..../....", 'Q', 0, 0,
     "QQBQ/..../..../...."},
};

// The fast engine's view of `model` before and after `c`'s move, against the rules' board after it.
template <int Words>
void ExpectBitBoardsFollow(const MoveCase& c, const BoardModel& before, const BoardModel& after)
{
    const BitGeometry<Words> g(before);
    const auto p = BitPosition<Words>::FromModel(before, c.colour, g);
    const int cell = c.x * c.size + c.y;
    EXPECT_EQ(p.legalMoves(g).test(cell), c.after != nullptr);
    if (!c.after)
        return;
    const auto next = p.play(g, cell);
    EXPECT_EQ(next, BitPosition<Words>::FromModel(after, Opponent(c.colour), g));
    // Scores are from the side to move, which after the move is the opponent.
    const int blackScore = c.colour == Black ? -next.evaluate(g) : next.evaluate(g);
    EXPECT_EQ(blackScore, Evaluate(after));
    EXPECT_EQ(p.material(g) + p.gain(g, cell), -next.material(g));
    EXPECT_EQ(next.full(g), BoardResult(after) != Undecided);
}

TEST(ForeignLetterTest, MovesTurnAsTheRulesSay)
{
    for (const MoveCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const BoardModel before = ParseBoardText(c.before, c.size);
        ASSERT_EQ(CanPlace(before, c.colour, c.x, c.y), c.after != nullptr);
        BoardModel after = before;
        PlaceStone(after, c.colour, c.x, c.y);
        if (c.after) {
            EXPECT_EQ(FormatBoardText(after), FormatBoardText(ParseBoardText(c.after, c.size)));
        }
        if (c.colour == Black || c.colour == White) {
            WithBitBoardWords(c.size, [&]<int Words>(std::integral_constant<int, Words>) {
                ExpectBitBoardsFollow<Words>(c, before, after);
            });
        }
    }
}

// Positions whose last empty cell is to be played while a letter may remain.
struct SearchCase {
    const char* what;
    int size;
    const char* rows;
    char colour;
    int depth;
    Outcome expected;  // the full-width search's, worked out by hand
};

constexpr SearchCase SearchCases[] = {
    // (0, 0) turns (1, 0) and (2, 0); Q at (3, 3) stays, so the board is not decided: 15 black
    // stones, all but one corner, worth 55 and no bonus.
    {"the last cell at depth 0 is a leaf", 4, ".WWB/BBBB/BBBB/BBBQ", Black, 0, {55, 0, 0}},
    {"the last cell with depth to go does not count", 4, ".WWB/BBBB/BBBB/BBBQ", Black, 1, {-99999, -1, -1}},
    // Here the move turns the letter too: a full board of Black, 91 and the bonus.
    {"the last cell that turns the letter fills the board", 5, ".WQWB/BBBBB/BBBBB/BBBBB/BBBBB", Black, 3,
     {1091, 0, 0}},
    {"no empty cell but a letter: no move", 4, "BWWB/BBBB/BBBB/BBBQ", White, 2, {99999, -1, -1}},
};

TEST(ForeignLetterTest, TheLastEmptyCellCountsOnlyWhereTheRulesDecideTheBoard)
{
    for (const SearchCase& c : SearchCases) {
        SCOPED_TRACE(c.what);
        BoardModel model = ParseBoardText(c.rows, c.size);
        SearchObserver host;
        FullWidthSearch reference(model, host);
        EXPECT_EQ(testing::Searched(reference, c.depth, c.colour), c.expected);
        for (const int threads : {1, 3}) {
            AlphaBetaSearch fast(model, host, threads);
            EXPECT_EQ(testing::Searched(fast, c.depth, c.colour), c.expected) << threads << " threads";
        }
        EXPECT_EQ(CountTrialMoves(model, c.depth, c.colour), reference.trialMoves());
    }
}

}  // namespace
}  // namespace reversi
