#pragma once

namespace reversi {

// How the computer judged a move it chose, from Black's side: the search's weighted stone count, or
// the final disc difference that perfect play by both sides reaches.
struct MoveScore {
    enum class Kind : char { Search, Exact };

    Kind kind = Kind::Search;
    int value = 0;
    // The depth the search completed when it thought by time; 0 when the depth box set the depth.
    int depth = 0;

    static MoveScore Searched(int value, int depth = 0) { return {Kind::Search, value, depth}; }
    static MoveScore Exact(int value) { return {Kind::Exact, value, 0}; }
    bool exact() const { return kind == Kind::Exact; }

    friend bool operator==(const MoveScore&, const MoveScore&) = default;
};

}  // namespace reversi
