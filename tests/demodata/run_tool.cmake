# Runs the demo data tool into a fresh folder: cmake -DTOOL=... -DOUT=... -P run_tool.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "demodata failed: ${result}")
endif()
