/*
 * Turns the features the processor reports into the one level the engine runs, unless the
 * environment forces the plain one, and keeps that choice for the life of the process.
 */
#include "engine/InstructionLevel.h"

#include <cstdlib>
#include <string_view>

namespace reversi {

InstructionLevel HighestLevel(const ProcessorFeatures& f)
{
    // Each test relies on those above it, so a gap caps the level: AVX2 without BMI2 gives Popcnt,
    // even with AVX-512 present.
    if (!f.popcnt || !f.sse42)
        return InstructionLevel::Plain;
    if (!f.avx2 || !f.bmi1 || !f.bmi2)
        return InstructionLevel::Popcnt;
    if (!f.avx512)
        return InstructionLevel::Avx2;
    return InstructionLevel::Avx512;
}

// The instruction sets named here are the ones LevelNamespace.h compiles each level for.
ProcessorFeatures ThisProcessor()
{
    // On other processors than x86-64 every flag stays false, which HighestLevel turns into Plain.
    ProcessorFeatures f;
#if defined(__x86_64__)
    __builtin_cpu_init();
    f.popcnt = __builtin_cpu_supports("popcnt");
    f.sse42 = __builtin_cpu_supports("sse4.2");
    f.avx2 = __builtin_cpu_supports("avx2");
    f.bmi1 = __builtin_cpu_supports("bmi");
    f.bmi2 = __builtin_cpu_supports("bmi2");
    f.avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl");
#endif
    return f;
}

InstructionLevel LevelToRun(const ProcessorFeatures& features, const char* plain)
{
    // The null test must come first, since building a string_view from a null pointer is
    // undefined.
    if (plain && std::string_view(plain) == "1")
        return InstructionLevel::Plain;
    return HighestLevel(features);
}

InstructionLevel ChosenInstructionLevel()
{
    // Initialised once even when several threads call together; later changes to the variable have
    // no effect.
    static const InstructionLevel level = LevelToRun(ThisProcessor(), std::getenv("REVERSI_PLAIN"));
    return level;
}

const char* LevelName(InstructionLevel level)
{
    switch (level) {
    case InstructionLevel::Plain: return "plain";
    case InstructionLevel::Popcnt: return "popcnt";
    case InstructionLevel::Avx2: return "avx2";
    case InstructionLevel::Avx512: return "avx512";
    }
    return "plain";
}

}  // namespace reversi
