# AddressSanitizer and UndefinedBehaviorSanitizer for every target of this build. A report ends
# the program with a failure, so a test or a fuzz input that trips one fails. The standard
# library's own checks (the bounds of std::array among them) are on as well.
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
