#pragma once

#include "board/Board.h"

#include <array>

namespace reversi {

// The moves of one node in the order a search tries them, best key first; fixed room for every cell
// of the largest board, so a search allocates nothing.
struct MoveList {
    std::array<int, MaxBoardSize * MaxBoardSize> cells;
    std::array<int, MaxBoardSize * MaxBoardSize> keys;
    int size = 0;

    // Keeps the list sorted by key, highest first; among equal keys, in the order added.
    void add(int cell, int key)
    {
        int at = size++;
        for (; at > 0 && keys[at - 1] < key; --at) {
            cells[at] = cells[at - 1];
            keys[at] = keys[at - 1];
        }
        cells[at] = cell;
        keys[at] = key;
    }
};

}  // namespace reversi
