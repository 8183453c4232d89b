#pragma once

#include <cstdio>
#include <cstdlib>

namespace reversi::fuzz {

// A property every input must keep. A broken one names itself and aborts, which libFuzzer
// reports as a crash with the input that caused it.
inline void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

}  // namespace reversi::fuzz
