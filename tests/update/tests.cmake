# The update-phase tests that play the demo scenarios (the soak, the silent deciders) read the folder
# that the demo data fixture writes (tests/demodata/tests.cmake). The properties are applied after
# the discovered list of test_update is read.
if(NOT TARGET demodata OR NOT TARGET test_update)
  return()
endif()

set(HADOU4_UPDATE_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/update_test_properties.cmake)
file(WRITE ${HADOU4_UPDATE_PROPERTIES_FILE} "
if(test_update_TESTS)
  set_tests_properties(\${test_update_TESTS} PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1\")
endif()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_UPDATE_PROPERTIES_FILE})
