#pragma once

namespace reversi {

// How the computer judged a move it chose, from Black's side: the classic search's weighted stone
// count, the strong search's expected final disc difference (in the strong evaluation's own units,
// strong::UnitsPerDisc a disc), or the final disc difference that perfect play by both sides
// reaches.
struct MoveScore {
    enum class Kind : char { Search, Strong, Exact };

    Kind kind = Kind::Search;
    int value = 0;
    // The depth the search completed when it thought by time; 0 when the depth box set the depth.
    int depth = 0;

    static MoveScore Searched(int value, int depth = 0) { return {Kind::Search, value, depth}; }
    static MoveScore Strong(int units, int depth = 0) { return {Kind::Strong, units, depth}; }
    static MoveScore Exact(int value) { return {Kind::Exact, value, 0}; }
    bool exact() const { return kind == Kind::Exact; }
    bool strong() const { return kind == Kind::Strong; }

    friend bool operator==(const MoveScore&, const MoveScore&) = default;
};

}  // namespace reversi
