# Unit tests run natively (Linux) under GoogleTest; the Windows builds carry
# only the end-to-end tests, which drive the real programs under Wine.
enable_testing()
if(NOT WIN32)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# dayleaf_add_test(<name> SOURCES <files...> LIBS <targets...>)
function(dayleaf_add_test name)
  if(WIN32)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# libFuzzer targets (clang, the fuzz preset):
#   dayleaf_add_fuzz_target(<name> SOURCES <files...> [LIBS <targets...>]
#                           [SEEDS <folder>] SECONDS <n>)
# The code under test is built into the target itself (SOURCES) so that it
# carries the fuzzer's coverage and the sanitizers. The CTest case
# <name>_smoke is a short run for CI; longer runs call the program directly.
option(DAYLEAF_FUZZ "Build the libFuzzer targets (clang)" OFF)
function(dayleaf_add_fuzz_target name)
  if(NOT DAYLEAF_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "SEEDS;SECONDS" "SOURCES;LIBS" ${ARGN})
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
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
