# libFuzzer targets (clang, the fuzz preset). The parser's sources are built
# into the target itself so that they carry the fuzzer's coverage and the
# sanitizers. The CTest case <name>_smoke is a short run for CI from the seeds;
# longer runs call the program directly.
option(DAYLEAF_FUZZ "Build the libFuzzer targets (clang)" OFF)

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
  add_test(NAME ${name}_smoke
    COMMAND ${name} -max_total_time=${F_SECONDS} -timeout=5 -max_len=4096 ${corpus} ${F_SEEDS})
  math(EXPR limit "${F_SECONDS} * 4 + 30")
  set_tests_properties(${name}_smoke PROPERTIES TIMEOUT ${limit})
endfunction()
