#pragma once

namespace reversi {

// The instruction sets the bit-board engine is compiled for, each level holding the one before:
// plain x86-64; POPCNT with SSE4.2; AVX2 with BMI1 and BMI2; AVX-512 (F, BW, CD, DQ and VL).
// The engine's search, solver and counter are built once for each level (LevelNamespace.h), and
// the program runs the highest level the processor has. Other processors than x86-64 have the
// plain level alone.
enum class InstructionLevel { Plain, Popcnt, Avx2, Avx512 };

// The processor's instruction sets that decide the level.
struct ProcessorFeatures {
    bool popcnt = false;
    bool sse42 = false;
    bool avx2 = false;
    bool bmi1 = false;
    bool bmi2 = false;
    bool avx512 = false;  // F, BW, CD, DQ and VL, all five
};

// The highest level whose every instruction set `features` holds.
InstructionLevel HighestLevel(const ProcessorFeatures& features);

// What the processor running the program reports.
ProcessorFeatures ThisProcessor();

// The level the engine runs: the highest level of `features`, or the plain one when `plain` (the
// value of the environment variable REVERSI_PLAIN, or null when it is not set) is "1".
InstructionLevel LevelToRun(const ProcessorFeatures& features, const char* plain);

// LevelToRun for this processor and this environment, worked out on the first call.
InstructionLevel ChosenInstructionLevel();

// "plain", "popcnt", "avx2" or "avx512".
const char* LevelName(InstructionLevel level);

}  // namespace reversi
