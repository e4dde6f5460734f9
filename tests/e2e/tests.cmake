# End-to-end runs: the headless driver (called directly, not through scripts/headless) on a tiny
# data folder each test makes, and the real game in a window, on a demo data folder the tool
# writes, under the X display scripts/test starts.
if(TARGET hadou4_headless)
  foreach(mode trace shot)
    add_test(NAME e2e_headless_${mode}
             COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hadou4_headless>
                     -DWORK=${PROJECT_BINARY_DIR}/e2e/headless_${mode} -DMODE=${mode}
                     -P ${CMAKE_CURRENT_LIST_DIR}/headless_run.cmake)
    set_tests_properties(e2e_headless_${mode} PROPERTIES TIMEOUT 120)
  endforeach()
endif()

if(TARGET hadou4 AND TARGET demodata)
  add_test(NAME e2e_real_window
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/real_window.sh $<TARGET_FILE:hadou4> $<TARGET_FILE:demodata>)
  set_tests_properties(e2e_real_window PROPERTIES
    TIMEOUT 120
    SKIP_RETURN_CODE 77
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()
