cmake_minimum_required(VERSION 3.25)
# Checks the export table of a Windows DLL built here, on the build machine:
#   cmake -DOBJDUMP=<objdump> -DNM=<nm> -DDLL=<file> "-DEXPORTS=name@n;..." -P check_dll_exports.cmake
# - the DLL exports exactly the plain names (no "@n" decoration), so callers
#   bind them by name;
# - on 32-bit x86 every export is a stdcall function with n bytes of arguments
#   (its symbol is "_name@n");
# - it needs no MinGW runtime DLL beside it.
foreach(var OBJDUMP NM DLL EXPORTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_dll_exports: ${var} not given")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLL}: objdump failed")
endif()

string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([^\n]+\n)*)" table "${dump}")
# "\t[   0] name" lines become the list of names.
string(REGEX REPLACE "[ \t]*\\[ *[0-9]+\\] ([^\n]*)\n" "\\1;" exported "${CMAKE_MATCH_1}")
list(REMOVE_ITEM exported "")
list(SORT exported)

set(expected "")
foreach(export IN LISTS EXPORTS)
  string(REGEX REPLACE "@[0-9]+$" "" name "${export}")
  list(APPEND expected "${name}")
endforeach()
list(SORT expected)

if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${DLL} exports [${exported}], expected [${expected}]")
endif()

if(dump MATCHES "DLL Name: (libgcc|libstdc|libwinpthread)[^\n]*")
  message(FATAL_ERROR "${DLL} needs a MinGW runtime DLL: ${CMAKE_MATCH_0}")
endif()

if(dump MATCHES "file format pei-i386")
  execute_process(COMMAND ${NM} ${DLL} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${DLL}: nm failed")
  endif()
  foreach(export IN LISTS EXPORTS)
    if(NOT symbols MATCHES " T _${export}\n")
      message(FATAL_ERROR "${DLL}: no stdcall function _${export}")
    endif()
  endforeach()
endif()

message(STATUS "${DLL} exports ${exported}")
