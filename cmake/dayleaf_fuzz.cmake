# libFuzzer targets (clang, the fuzz preset). The parser's sources are built
# into the target itself so that they carry the fuzzer's coverage and the
# sanitizers. The CTest case <name>_smoke is a short run for CI from the seeds;
# longer runs call the program directly.
option(DAYLEAF_FUZZ "Build the libFuzzer targets (clang)" OFF)
# CI's smoke runs are brief: no run lasts longer than this (0: each target's own time).
set(DAYLEAF_FUZZ_SMOKE_SECONDS 0 CACHE STRING "Longest smoke run of a fuzz target, in seconds (0: no limit)")

# Every library of the fuzz build carries the coverage and the sanitizers too,
# so that a target driving whole windows (key_session_fuzz) is guided through
# them and checked in them.
if(DAYLEAF_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# dayleaf_add_fuzz(<name> SOURCES <files...> LIBS <targets...> SEEDS <folder> SECONDS <n>)
function(dayleaf_add_fuzz name)
  if(NOT DAYLEAF_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "SEEDS;SECONDS" "SOURCES;LIBS" ${ARGN})
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE ${flags})
  target_link_options(${name} PRIVATE ${flags})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  if(DAYLEAF_FUZZ_SMOKE_SECONDS GREATER 0 AND F_SECONDS GREATER DAYLEAF_FUZZ_SMOKE_SECONDS)
    set(F_SECONDS ${DAYLEAF_FUZZ_SMOKE_SECONDS})
  endif()
  add_test(NAME ${name}_smoke
    COMMAND ${name} -max_total_time=${F_SECONDS} -timeout=5 -max_len=4096 ${corpus} ${F_SEEDS})
  math(EXPR limit "${F_SECONDS} * 4 + 30")
  set_tests_properties(${name}_smoke PROPERTIES TIMEOUT ${limit})
endfunction()
