#pragma once

#include "board/BoardText.h"
#include "board/Game.h"

#include <gtest/gtest.h>

namespace reversi::testing {

// Checks that `read` is `expected` as a game text holds it: the same moves (scores aside) and,
// after each, the same cells in play and side to move, its current point at the end.
inline void ExpectSameGame(const Game& read, const Game& expected)
{
    ASSERT_EQ(read.moves().size(), expected.moves().size());
    for (std::size_t i = 0; i < read.moves().size(); ++i) {
        const Move& a = read.moves()[i];
        const Move& b = expected.moves()[i];
        EXPECT_TRUE(a.colour == b.colour && a.x == b.x && a.y == b.y) << "move " << i + 1;
    }
    for (int i = 0; i <= static_cast<int>(read.moves().size()); ++i) {
        EXPECT_EQ(FormatBoardText(read.positionAfter(i)), FormatBoardText(expected.positionAfter(i))) << "after " << i;
        EXPECT_EQ(read.sideToMoveAfter(i), expected.sideToMoveAfter(i)) << "after " << i;
    }
    EXPECT_EQ(read.current(), static_cast<int>(read.moves().size()));
}

}  // namespace reversi::testing
