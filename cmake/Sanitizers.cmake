# The sanitizers for every target of this build. A report ends the program with a failure, so a
# test or a fuzz input that trips one fails.
#
# REVERSI_SANITIZE_THREAD: ThreadSanitizer, for the searches that run on several threads. It cannot
# be combined with AddressSanitizer, so it has a build of its own.
if(REVERSI_SANITIZE_THREAD)
  if(REVERSI_SANITIZE OR REVERSI_FUZZ)
    message(FATAL_ERROR "REVERSI_SANITIZE_THREAD needs a build of its own, without REVERSI_SANITIZE and REVERSI_FUZZ")
  endif()
  set(REVERSI_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${REVERSI_SANITIZER_FLAGS})
  add_link_options(${REVERSI_SANITIZER_FLAGS})
  return()
endif()

# Otherwise AddressSanitizer and UndefinedBehaviorSanitizer, with the standard library's own
# checks (the bounds of std::array among them).
set(REVERSI_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${REVERSI_SANITIZER_FLAGS} -D_GLIBCXX_ASSERTIONS)
add_link_options(${REVERSI_SANITIZER_FLAGS})

# For fuzzing, every library is instrumented for libFuzzer's coverage as well; only the fuzz
# targets themselves link libFuzzer's main.
if(REVERSI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "REVERSI_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
