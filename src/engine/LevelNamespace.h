#pragma once

// The bit-board engine's code is compiled once for each instruction level (InstructionLevel.h).
// Each copy lives in a namespace of its own, named for its level, so that the copies never stand
// in for one another at link time, and is compiled for its level's instruction sets alone. The
// engine's headers wrap their code in REVERSI_LEVEL_BEGIN and REVERSI_LEVEL_END, after all their
// #includes: the standard library and every other header keep the plain instructions, and the
// level's code, which only runs where the processor has them, inlines them as it needs.
//
// A source is compiled for level N (0 plain, 1 popcnt, 2 avx2, 3 avx512) with REVERSI_LEVEL=N, as
// CMake does for the engine's level sources; every other source sees the plain level.

#if !defined(REVERSI_LEVEL)
#define REVERSI_LEVEL 0
#endif

// Whether this level has the 256-bit vectors of the ...Avx2 functions.
#define REVERSI_LEVEL_HAS_AVX2 (REVERSI_LEVEL >= 2)

// Declares one of the small ...Avx2 functions that the search calls at every node: at the levels
// with AVX2 it is inlined into its callers by force (the compiler's own choice shifts from build to
// build, and a call costs a tenth of an 8 x 8 search); below them it carries AVX2 itself, for code
// that asks the processor first, the tests.
#if REVERSI_LEVEL_HAS_AVX2
#define REVERSI_AVX2_INLINE [[gnu::always_inline]] inline
#else
#define REVERSI_AVX2_INLINE [[gnu::target("avx2")]] inline
#endif

#if REVERSI_LEVEL == 0
#define REVERSI_LEVEL_NAMESPACE plain
#elif REVERSI_LEVEL == 1
#define REVERSI_LEVEL_NAMESPACE popcnt
#define REVERSI_LEVEL_TARGET "popcnt,sse3,ssse3,sse4.1,sse4.2"
#elif REVERSI_LEVEL == 2
#define REVERSI_LEVEL_NAMESPACE avx2
#define REVERSI_LEVEL_TARGET "popcnt,sse3,ssse3,sse4.1,sse4.2,avx,avx2,bmi,bmi2"
#elif REVERSI_LEVEL == 3
#define REVERSI_LEVEL_NAMESPACE avx512
#define REVERSI_LEVEL_TARGET \
    "popcnt,sse3,ssse3,sse4.1,sse4.2,avx,avx2,bmi,bmi2,avx512f,avx512bw,avx512cd,avx512dq,avx512vl"
#else
#error "REVERSI_LEVEL must be 0, 1, 2 or 3"
#endif

#if defined(REVERSI_LEVEL_TARGET) && !defined(__x86_64__)
#error "only x86-64 has levels above the plain one"
#endif

#define REVERSI_LEVEL_PRAGMA(text) _Pragma(#text)
#define REVERSI_LEVEL_PRAGMA_EXPANDED(text) REVERSI_LEVEL_PRAGMA(text)

#if !defined(REVERSI_LEVEL_TARGET)
#define REVERSI_LEVEL_TARGET_BEGIN
#define REVERSI_LEVEL_TARGET_END
#elif defined(__clang__)
#define REVERSI_LEVEL_TARGET_BEGIN \
    REVERSI_LEVEL_PRAGMA_EXPANDED(clang attribute push(__attribute__((target(REVERSI_LEVEL_TARGET))), apply_to = function))
#define REVERSI_LEVEL_TARGET_END _Pragma("clang attribute pop")
#else
#define REVERSI_LEVEL_TARGET_BEGIN \
    _Pragma("GCC push_options") REVERSI_LEVEL_PRAGMA_EXPANDED(GCC target(REVERSI_LEVEL_TARGET))
#define REVERSI_LEVEL_TARGET_END _Pragma("GCC pop_options")
#endif

// Inside namespace reversi: opens and closes this level's part of it.
#define REVERSI_LEVEL_BEGIN REVERSI_LEVEL_TARGET_BEGIN inline namespace REVERSI_LEVEL_NAMESPACE {
#define REVERSI_LEVEL_END } REVERSI_LEVEL_TARGET_END
