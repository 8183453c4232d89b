#include "BenchPositions.h"

#include "board/MoveNotation.h"

namespace reversi::bench {

namespace {

// Plays `moves`, a move line ("d6 e6 ..."), from the start position of `size`.
BenchPosition Played(std::string name, int size, const std::string& moves)
{
    const Game game = ReadMoveLine(moves, size);
    return {std::move(name), game.board(), Colour(game.sideToMove())};
}

}  // namespace

const std::vector<BenchPosition>& BenchPositions()
{
    static const std::vector<BenchPosition> positions{
        Played("8x8-start", 8, ""),
        Played("8x8-midgame", 8, "d6 e6 f7 c5 b6 c3 d3 e3 f6 a7 b5 g7 d2 c2 f3 b4 f2 g3 b1 e7"),
        Played("20x20-midgame", 20,
               "j12 k12 l13 i11 h12 i9 j9 k9 l12 g13 h11 m13 l10 m10 h8 g7 j8 h10 g9 k7 "
               "n13 k13 g11 i10 f14 l14 j7 k8 n10 n14 f6 m9 n8 m11 l9 o9 m12 i7 l11 g10 "
               "k14 n12 l8 h13 n11 f10 n15 l7 f8 j14 k6 o10 n9 i12 i8 i6 m6 e15 e10 o14"),
    };
    return positions;
}

}  // namespace reversi::bench
