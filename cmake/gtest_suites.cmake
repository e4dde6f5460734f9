# Lists the tests of a GoogleTest program and writes one CTest entry per test suite, named
# "Suite.*" and running the program with --gtest_filter=Suite.* in one process, so that a suite's
# cases share one start-up of the program. A case whose full name matches ALONE (a regular
# expression) has an entry of its own, named "Suite.Case", which its suite's entry leaves out.
# An entry is reported skipped only when every case it runs skipped. The list of entries goes into
# <TARGET>_TESTS, as gtest_discover_tests gives it. Run after each build of the program:
#   cmake -DPROGRAM=... -DTARGET=... -DWORKDIR=... -DALONE=... -DOUT=... -P gtest_suites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${WORKDIR}" TIMEOUT 300
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${result}\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    # A case of the current suite ("  Case" or "  Case/0  # GetParam() = ...").
    set(case "${CMAKE_MATCH_1}")
    if(suite STREQUAL "" OR case MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      continue()
    endif()
    if(NOT ALONE STREQUAL "" AND "${suite}.${case}" MATCHES "${ALONE}")
      list(APPEND alone_${suite} "${case}")
    else()
      math(EXPR count_${suite} "${count_${suite}} + 1")
    endif()
  elseif(line MATCHES "^([^ #]+)\\.( *#.*)?$")
    # A suite ("Suite." or "Prefix/Suite/0.  # TypeParam = ...").
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
    set(alone_${suite} "")
  endif()
endforeach()

# One entry: its name, its filter and the number of cases it runs.
set(script "")
set(names "")
macro(entry name filter cases)
  if(${cases} EQUAL 1)
    set(skipped "\\[  SKIPPED \\] 1 test, listed below")
  else()
    set(skipped "\\[  SKIPPED \\] ${cases} tests, listed below")
  endif()
  string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])
set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] SKIP_REGULAR_EXPRESSION [==[${skipped}]==])
")
  list(APPEND names "${name}")
endmacro()

foreach(suite IN LISTS suites)
  set(left "")
  foreach(case IN LISTS alone_${suite})
    entry("${suite}.${case}" "${suite}.${case}" 1)
    string(APPEND left ":${suite}.${case}")
  endforeach()
  if(count_${suite} GREATER 0)
    if(left STREQUAL "")
      entry("${suite}.*" "${suite}.*" ${count_${suite}})
    else()
      string(SUBSTRING "${left}" 1 -1 left)
      entry("${suite}.*" "${suite}.*-${left}" ${count_${suite}})
    endif()
  endif()
endforeach()
string(APPEND script "set(${TARGET}_TESTS [==[${names}]==])\n")
file(WRITE "${OUT}" "${script}")
