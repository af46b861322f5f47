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
