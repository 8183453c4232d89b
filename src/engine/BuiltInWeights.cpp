#include "engine/StrongWeights.h"

// The weights file, placed in the program's read-only data as it is when compiling (the build
// names it in REVERSI_WEIGHTS_FILE and compiles this file again when it changes).
asm(".section .rodata,\"a\"\n"
    ".balign 16\n"
    ".globl reversi_weights_begin\n.hidden reversi_weights_begin\n"
    "reversi_weights_begin:\n"
    ".incbin \"" REVERSI_WEIGHTS_FILE "\"\n"
    ".globl reversi_weights_end\n.hidden reversi_weights_end\n"
    "reversi_weights_end:\n"
    ".previous\n");

extern "C" const unsigned char reversi_weights_begin[];
extern "C" const unsigned char reversi_weights_end[];

namespace reversi::strong {

const Weights& BuiltInWeights()
{
    static const Weights weights =
        Weights::FromBytes({reversi_weights_begin, static_cast<std::size_t>(reversi_weights_end - reversi_weights_begin)});
    return weights;
}

}  // namespace reversi::strong
