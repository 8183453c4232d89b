#pragma once

namespace reversi::testing {

// The numeric options the program (reversi) and the tool (reversi-cli analyze) share, at and
// beyond their limits, and whether each takes the value: the same limits in both, and anything
// beyond them refused with exit code 2. The one difference: the program's --time 0 leaves the
// depth in charge, while the tool's --time asks for a search by time, which needs some.
struct SharedOptionValue {
    const char* option;
    const char* value;
    bool program;  // taken by the program
    bool tool;     // taken by the tool
};

inline constexpr SharedOptionValue SharedOptionValues[] = {
    {"--size", "4", true, true},          {"--size", "20", true, true},
    {"--size", "3", false, false},        {"--size", "21", false, false},
    {"--size", "8.5", false, false},      {"--size", "eight", false, false},
    {"--depth", "0", true, true},         {"--depth", "20", true, true},
    {"--depth", "-1", false, false},      {"--depth", "21", false, false},
    {"--depth", "99999999999", false, false},
    {"--threads", "0", true, true},       {"--threads", "1", true, true},
    {"--threads", "256", true, true},     {"--threads", "257", false, false},
    {"--threads", "-1", false, false},    {"--threads", "4294967297", false, false},
    {"--time", "0.001", true, true},      {"--time", "3600", true, true},
    {"--time", "0", true, false},         {"--time", "-1", false, false},
    {"--time", "3600.5", false, false},   {"--time", "1e10", false, false},
    {"--time", "nan", false, false},      {"--time", "inf", false, false},
    {"--time", "1e400", false, false},    {"--time", "", false, false},
};

}  // namespace reversi::testing
