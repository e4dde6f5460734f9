# Every registered test, the discovered ones included, has a time limit, and
# HADOU4_TEST_TIMEOUT_SCALE multiplies each one when CTest reads the tests; a scale that is not a
# whole number from 1 stops CTest naming the variable.
#   cmake -DCTEST=... -DBUILD=... -P timeout_scale_check.cmake

# The time limits of every test, in the order CTest lists them, under the scale given (none: unset).
function(limits scale out)
  if(scale STREQUAL "")
    unset(ENV{HADOU4_TEST_TIMEOUT_SCALE})
  else()
    set(ENV{HADOU4_TEST_TIMEOUT_SCALE} "${scale}")
  endif()
  execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                  OUTPUT_VARIABLE json ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only with the scale '${scale}' failed (${rc}): ${err}")
  endif()
  string(JSON tests GET "${json}" tests)
  string(JSON count LENGTH "${tests}")
  string(REGEX MATCHALL "\"name\" : \"TIMEOUT\",[ \n]*\"value\" : [0-9]+" found "${tests}")
  list(LENGTH found limited)
  if(NOT limited EQUAL count)
    message(FATAL_ERROR "with the scale '${scale}' ${limited} of the ${count} tests have a time limit")
  endif()
  list(TRANSFORM found REPLACE ".* " "")
  set(${out} "${found}" PARENT_SCOPE)
  set(tests "${tests}" PARENT_SCOPE)
endfunction()

limits("" plain)
limits(1 one)
limits(4 four)
if(NOT one STREQUAL plain)
  message(FATAL_ERROR "the scale 1 changes the time limits")
endif()
set(i 0)
foreach(base IN LISTS plain)
  list(GET four ${i} scaled)
  math(EXPR want "${base} * 4")
  if(NOT scaled EQUAL want)
    string(JSON name GET "${tests}" ${i} name)
    message(FATAL_ERROR "${name}: a limit of ${base} s became ${scaled} s under the scale 4, not ${want} s")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

foreach(bad 0 1.5 x)
  set(ENV{HADOU4_TEST_TIMEOUT_SCALE} "${bad}")
  execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0 OR NOT err MATCHES "HADOU4_TEST_TIMEOUT_SCALE is '${bad}'")
    message(FATAL_ERROR "the scale '${bad}' was taken (${rc}): ${err}")
  endif()
endforeach()
