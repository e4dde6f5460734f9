# End-to-end runs: the headless driver (called directly, not through scripts/headless) on the
# demo data folder that the demo data fixture writes (tests/demodata/tests.cmake), and the real
# game in a window under the X display scripts/test starts. The runs that look for the game's
# window by its title take the display in turn (resource lock game_window).
set(HADOU4_E2E_DEMO ${PROJECT_BINARY_DIR}/demodata_test/run1)

if(TARGET hadou4_headless AND TARGET demodata)
  foreach(mode trace close empty refusals quiet turns)
    add_test(NAME e2e_headless_${mode}
             COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hadou4_headless> -DDATA=${HADOU4_E2E_DEMO}
                     -DWORK=${PROJECT_BINARY_DIR}/e2e/headless_${mode} -DMODE=${mode}
                     -P ${CMAKE_CURRENT_LIST_DIR}/headless_run.cmake)
    set_tests_properties(e2e_headless_${mode} PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED demodata_folder)
  endforeach()
  # Shots of the opening compared with golden pictures: its first panel (frame 2), and a picture
  # passing through its window over the panel (frame 59).
  foreach(shot "e2e_headless_shot|2|opening_frame2" "gfx_demo_headless_shot|59|opening_frame59")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 frame)
    list(GET shot 2 golden)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hadou4_headless> -DDATA=${HADOU4_E2E_DEMO}
                     -DWORK=${PROJECT_BINARY_DIR}/e2e/${name} -DMODE=shot -DFRAME=${frame} -DGOLDEN=${golden}
                     -DCOMPARE=$<TARGET_FILE:hadou4_golden_compare> -P ${CMAKE_CURRENT_LIST_DIR}/headless_run.cmake)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED demodata_folder)
  endforeach()
  # A new game started by --start, its politics menu and the way back to the title.
  add_test(NAME e2e_headless_start
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hadou4_headless> -DDATA=${HADOU4_E2E_DEMO}
                   -DWORK=${PROJECT_BINARY_DIR}/e2e/headless_start -DMODE=start
                   -DCOMPARE=$<TARGET_FILE:hadou4_golden_compare> -P ${CMAKE_CURRENT_LIST_DIR}/headless_run.cmake)
  set_tests_properties(e2e_headless_start PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED demodata_folder)
  add_test(NAME e2e_headless_signal
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/headless_signal.sh $<TARGET_FILE:hadou4_headless> ${HADOU4_E2E_DEMO})
  set_tests_properties(e2e_headless_signal PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED demodata_folder)
  add_test(NAME e2e_headless_damaged
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/headless_damaged.sh $<TARGET_FILE:hadou4_headless> ${HADOU4_E2E_DEMO})
  set_tests_properties(e2e_headless_damaged PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED demodata_folder)
endif()

if(TARGET hadou4 AND TARGET demodata)
  add_test(NAME e2e_real_window
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/real_window.sh $<TARGET_FILE:hadou4> $<TARGET_FILE:demodata>)
  set_tests_properties(e2e_real_window PROPERTIES
    TIMEOUT 120
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK game_window
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  # The game ends by itself here after SIGTERM, so its leaks are checked as in every other test.
  add_test(NAME e2e_real_window_stop
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/real_window_stop.sh $<TARGET_FILE:hadou4> ${HADOU4_E2E_DEMO})
  set_tests_properties(e2e_real_window_stop PROPERTIES
    TIMEOUT 120
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK game_window
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  # On an X server of its own, with only the server's built-in fonts.
  add_test(NAME e2e_real_window_box
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/real_window_box.sh $<TARGET_FILE:hadou4>)
  set_tests_properties(e2e_real_window_box PROPERTIES
    TIMEOUT 120
    SKIP_RETURN_CODE 77
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  add_test(NAME e2e_no_display
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_display.sh $<TARGET_FILE:hadou4> ${HADOU4_E2E_DEMO})
  set_tests_properties(e2e_no_display PROPERTIES
    TIMEOUT 120
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()

# The whole-game runs written as tests (test_e2e): they run the headless driver on the demo folder.
if(TARGET test_e2e AND TARGET hadou4_headless AND TARGET demodata)
  target_compile_definitions(test_e2e PRIVATE HADOU4_HEADLESS_BIN="$<TARGET_FILE:hadou4_headless>")
  add_dependencies(test_e2e hadou4_headless)
  # A run that reads the game's tables as it plays runs the driver's loop in the test program.
  target_link_libraries(test_e2e PRIVATE hadou4_headless_driver)
  set(HADOU4_E2E_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/e2e_test_properties.cmake)
  file(WRITE ${HADOU4_E2E_PROPERTIES_FILE} "
if(test_e2e_TESTS)
  set_tests_properties(\${test_e2e_TESTS} PROPERTIES FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"HADOU4_DEMO_DIR=${HADOU4_E2E_DEMO};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_E2E_PROPERTIES_FILE})
endif()

# The starve-out siege script, the uprising's siege scripts, the sortie answered to an attack and
# the relief army's run run as long as the other end-to-end runs: they carry their slow label
# (their suites' names are not among the slow names of the top-level list).
if(TARGET test_e2e)
  set(HADOU4_E2E_HYOUROU_FILE ${PROJECT_BINARY_DIR}/e2e_hyourou_properties.cmake)
  file(WRITE ${HADOU4_E2E_HYOUROU_FILE} "
foreach(t IN LISTS test_e2e_TESTS)
  if(t MATCHES [=[^(E2eSiegeHyourou|E2eIkkiSiege|E2eBougyoSyutugeki|E2eGozume)\\.]=])
    set_tests_properties(\${t} PROPERTIES LABELS slow)
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_E2E_HYOUROU_FILE})
endif()
