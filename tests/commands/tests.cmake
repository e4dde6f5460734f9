# The command-rule tests that load the demo scenarios read the folder that the demo data fixture
# writes (tests/demodata/tests.cmake), so that they run with every test run rather than only after
# scripts/demo. The properties are applied after the discovered list of test_commands is read.
if(NOT TARGET demodata OR NOT TARGET test_commands)
  return()
endif()

set(HADOU4_COMMANDS_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/commands_test_properties.cmake)
file(WRITE ${HADOU4_COMMANDS_PROPERTIES_FILE} "
if(test_commands_TESTS)
  set_tests_properties(\${test_commands_TESTS} PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1\")
endif()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_COMMANDS_PROPERTIES_FILE})
