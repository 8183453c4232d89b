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

// What `search` (a FullWidthSearch or an AlphaBetaSearch) returns for `colour` at `depth`.
template <typename Engine>
Outcome Searched(Engine& search, int depth, char colour)
{
    Outcome outcome;
    outcome.score = search.SearchMove(depth, colour, outcome.x, outcome.y);
    return outcome;
}

}  // namespace reversi::testing
