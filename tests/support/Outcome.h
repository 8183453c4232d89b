#pragma once

#include <ostream>

namespace reversi::testing {

// What a search returns: the score from Black's side and the chosen move, (-1, -1) for none.
struct Outcome {
    int score = 0;
    int x = -1;
    int y = -1;

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o)
    {
        return out << o.score << " (" << o.x << ", " << o.y << ")";
    }
};

}  // namespace reversi::testing
