#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

// Both engines end a search when the observer asks them to stop at a root progress step, without
// a further step, and leave the board as they found it.
namespace reversi {
namespace {

// Asks to stop at the first progress shown, which both engines show at a root step.
class StoppingObserver : public testing::RecordingObserver {
public:
    void showProgress(int percent) override
    {
        testing::RecordingObserver::showProgress(percent);
        stop = true;
    }
};

template <typename Engine>
class StopRequestTest : public ::testing::Test {};

using Engines = ::testing::Types<FullWidthSearch, AlphaBetaSearch>;
TYPED_TEST_SUITE(StopRequestTest, Engines);

TYPED_TEST(StopRequestTest, EndsTheSearchAtOnceWithTheBoardAsOnEntry)
{
    BoardModel model;
    model.ResetBoard(8);
    model.InitDirections();
    const Board before = model.board;
    StoppingObserver observer;
    observer.depth = 6;
    TypeParam search(model, observer);
    int x = 0, y = 0;
    search.SearchMove(6, Black, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(observer.statuses.size(), 1u);
    EXPECT_EQ(model.board, before);
}

}  // namespace
}  // namespace reversi
