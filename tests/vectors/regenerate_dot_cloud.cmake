# Runs the dot cloud's generator and compares what it writes with the
# committed asset: the generator is deterministic and the asset is its output.
execute_process(COMMAND ${DOTGEN} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dotgen failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${ASSET} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "dotgen's output differs from ${ASSET}")
endif()
