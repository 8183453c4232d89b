#include "engine/AlphaBetaSearch.h"
#include "engine/FullWidthSearch.h"
#include "support/FakeHosts.h"

#include <gtest/gtest.h>

// Both engines end a search when the window asks them to stop at a root progress step, without a
// further step, and leave the board as they found it.
namespace reversi {
namespace {

using testing::RecordingHost;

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
    RecordingHost host;
    host.depth = 6;
    int steps = 0;
    host.onPendingEvents = [&] { host.stop = ++steps == 3; };
    TypeParam search(model, host);
    int x = 0, y = 0;
    search.SearchMove(6, Black, x, y);
    EXPECT_TRUE(search.stopped());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(host.statuses.size(), 3u);
    EXPECT_EQ(model.board, before);
}

}  // namespace
}  // namespace reversi
