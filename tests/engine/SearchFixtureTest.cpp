#include "board/BoardText.h"
#include "engine/FullWidthSearch.h"
#include "engine/Search.h"
#include "engine/TrialCounter.h"
#include "support/RecordingObserver.h"
#include "support/Outcome.h"
#include "support/SearchCases.h"

#include <gtest/gtest.h>

// The independent results of tests/data/search-cases.txt: the full-width search with its trial
// count, the public entry (the fast engine, or the full-width search where letters other than
// the two colours are in play) and the trial counter.
namespace reversi {
namespace {

using testing::Outcome;
using testing::RecordingObserver;

TEST(SearchFixtureTest, EveryEngineAndTheCounterGiveTheIndependentResults)
{
    for (const auto& c : testing::LoadSearchCases()) {
        const Outcome expected{c.score, c.x, c.y};
        BoardModel model = ParseBoardText(c.rows, c.size);
        const Board before = model.board;
        RecordingObserver observer;
        observer.depth = c.depth;

        FullWidthSearch reference(model, observer);
        EXPECT_EQ(testing::Searched(reference, c.depth, c.colour), expected) << c.rows;
        EXPECT_EQ(reference.trialMoves(), c.trialMoves) << c.rows;

        Outcome entry;
        entry.score = SearchMove(model, observer, c.depth, c.colour, entry.x, entry.y);
        EXPECT_EQ(entry, expected) << c.rows;
        EXPECT_EQ(CountTrialMoves(model, c.depth, c.colour), c.trialMoves) << c.rows;
        EXPECT_EQ(model.board, before);
    }
}

}  // namespace
}  // namespace reversi
