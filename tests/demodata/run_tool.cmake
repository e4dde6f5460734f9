# Runs the demo data tool into a fresh folder for the demo folder fixture, within LIMIT seconds
# times HADOU4_TEST_TIMEOUT_SCALE (below the test's own limit, so that a run that takes too long
# says so here): cmake -DTOOL=... -DOUT=... -DLIMIT=... -P run_tool.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/timeout_scale.cmake)
math(EXPR limit "${LIMIT} * ${HADOU4_TIMEOUT_SCALE}")
file(REMOVE_RECURSE "${OUT}")
# The tool's own code is built without the sanitizers' checks (cmake/Hadou4Targets.cmake); without
# the quarantine of freed blocks its many large pictures take half the time.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:quarantine_size_mb=0")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE result TIMEOUT ${limit})
if(result MATCHES "timeout")
  message(FATAL_ERROR " the demo folder fixture (demodata_folder) timed out: the demo data tool did not write ${OUT} within ${limit} s, so no test that needs the folder runs; on a slow or busy machine set HADOU4_TEST_TIMEOUT_SCALE (now ${HADOU4_TIMEOUT_SCALE})")
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR " the demo folder fixture (demodata_folder) failed: the demo data tool ended with ${result}")
endif()
