# The factor every time limit of the tests is multiplied by on a slow or busy machine:
# HADOU4_TEST_TIMEOUT_SCALE in the environment CTest runs in, a whole number from 1 to 999 (1 when
# unset). CTest reads it when it lists the tests (each test's TIMEOUT, cmake/test_late), and so
# do the tests that keep a time limit of their own; sets HADOU4_TIMEOUT_SCALE.
set(HADOU4_TIMEOUT_SCALE 1)
if(NOT "$ENV{HADOU4_TEST_TIMEOUT_SCALE}" STREQUAL "")
  if(NOT "$ENV{HADOU4_TEST_TIMEOUT_SCALE}" MATCHES "^[1-9][0-9]?[0-9]?$")
    message(FATAL_ERROR "HADOU4_TEST_TIMEOUT_SCALE is '$ENV{HADOU4_TEST_TIMEOUT_SCALE}': "
                        "a whole number from 1 to 999 is needed")
  endif()
  set(HADOU4_TIMEOUT_SCALE "$ENV{HADOU4_TEST_TIMEOUT_SCALE}")
endif()
