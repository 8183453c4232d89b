/*
 * Reads the search fixture line by line into SearchCase records, skipping empty lines and those
 * that start with '#', and throws when the file cannot be opened or a line does not parse.
 */
#include "support/SearchCases.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace reversi::testing {

std::vector<SearchCase> LoadSearchCases()
{
    const std::string path = std::string(REVERSI_SOURCE_DIR) + "/tests/data/search-cases.txt";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::vector<SearchCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        SearchCase c;
        // A failed read makes the later ones fail too, so one check after the last field is
        // enough. The rows must hold no blanks, as >> stops at the first.
        fields >> c.size >> c.depth >> c.colour >> c.rows >> c.score >> c.x >> c.y >> c.trialMoves;
        if (!fields)
            throw std::runtime_error("malformed search case: " + line);
        cases.push_back(c);
    }
    return cases;
}

}  // namespace reversi::testing
