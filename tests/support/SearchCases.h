#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reversi::testing {

// One line of the search fixture: a reachable position with what the full-width search returns
// on it and how many trial stones it puts down.
struct SearchCase {
    int size = 0;
    int depth = 0;
    char colour = 0;
    std::string rows;
    int score = 0;
    int x = 0;
    int y = 0;
    std::int64_t trialMoves = 0;
};

std::vector<SearchCase> LoadSearchCases();

}  // namespace reversi::testing
