# The hidden part's start code is a build setting: one uppercase letter.
#
# Included by mandel/CMakeLists.txt at configure time, and runnable as a
# script to check a value on its own:
#   cmake -DMANDEL_START_CODE=Q -P mandel/start_code.cmake
function(check_mandel_start_code code)
  string(LENGTH "${code}" length)
  if(NOT length EQUAL 1 OR NOT code MATCHES "^[A-Z]$")
    message(FATAL_ERROR
      "MANDEL_START_CODE must be one uppercase letter A to Z, not '${code}'. "
      "Set it with: cmake -DMANDEL_START_CODE=<letter> ...")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  check_mandel_start_code("${MANDEL_START_CODE}")
  message(STATUS "MANDEL_START_CODE '${MANDEL_START_CODE}' accepted")
endif()
