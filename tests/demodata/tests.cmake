# scripts/demo keeps what the game wrote into the demo folder when it rewrites the tool's files.
add_test(NAME demodata_script_keeps_the_players_files COMMAND ${CMAKE_CURRENT_LIST_DIR}/demo_script_test.sh)
set_tests_properties(demodata_script_keeps_the_players_files PROPERTIES TIMEOUT 60)

# The tool's own command line: --help, -h and a refused option write nothing.
if(TARGET demodata)
  add_test(NAME demodata_command_line
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/demodata_args_test.sh $<TARGET_FILE:demodata>)
  set_tests_properties(demodata_command_line PROPERTIES TIMEOUT 60)
endif()

# The demo data checks: two runs of the tool into fresh folders (the CTest fixture), then the
# gtest checks of test_demodata over them. The checks find the folders through the environment.
# A run that takes too long fails naming the fixture, before CTest's own limit stops it.
if(NOT TARGET demodata OR NOT TARGET test_demodata)
  return()
endif()

set(HADOU4_DEMO_TEST_DIR ${PROJECT_BINARY_DIR}/demodata_test)
foreach(run 1 2)
  add_test(NAME demodata_write_${run}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:demodata> -DOUT=${HADOU4_DEMO_TEST_DIR}/run${run} -DLIMIT=240
            -P ${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake)
  set_tests_properties(demodata_write_${run} PROPERTIES FIXTURES_SETUP demodata_folder TIMEOUT 300)
endforeach()

# The checks are discovered from the test binary when CTest runs; this file, read after the
# discovered list, gives each of them the fixture and the folders.
set(HADOU4_DEMO_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/demodata_test_properties.cmake)
file(WRITE ${HADOU4_DEMO_PROPERTIES_FILE} "
if(test_demodata_TESTS)
  set_tests_properties(\${test_demodata_TESTS} PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${HADOU4_DEMO_TEST_DIR}/run1;HADOU4_DEMO_DIR2=${HADOU4_DEMO_TEST_DIR}/run2\")
endif()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_DEMO_PROPERTIES_FILE})

# The checks hold the files to the rules the writer builds the world to, from its library.
if(TARGET hadou4_demodata)
  target_link_libraries(test_demodata PRIVATE hadou4_demodata)
endif()
