#include "engine/BitEngine.h"

#include "engine/LevelNamespace.h"

// Compiled once for each instruction level (LevelNamespace.h).

namespace reversi {
REVERSI_LEVEL_BEGIN

const BitEngine LevelEngine{static_cast<InstructionLevel>(REVERSI_LEVEL), &SearchOnBits, &SolveOnBits, &CountOnBits,
                            &SearchStronglyOnBits};

REVERSI_LEVEL_END
}  // namespace reversi
