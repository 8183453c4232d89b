#pragma once

#include <string>

namespace reversi {

// A property of a game record kept as it was read, such as PB[alpha] or C[a comment]: its name and
// its value with the escapes taken out.
struct RecordTag {
    std::string name;
    std::string value;

    friend bool operator==(const RecordTag&, const RecordTag&) = default;
};

}  // namespace reversi
