# The data tests that load the demo scenarios read the folder that the demo data fixture writes
# (tests/demodata/tests.cmake), so that they run with every test run rather than only after
# scripts/demo. The properties are applied after the discovered list of test_data is read.
if(NOT TARGET demodata OR NOT TARGET test_data)
  return()
endif()

set(HADOU4_DATA_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/data_test_properties.cmake)
file(WRITE ${HADOU4_DATA_PROPERTIES_FILE} "
if(test_data_TESTS)
  set_tests_properties(\${test_data_TESTS} PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1\")
endif()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_DATA_PROPERTIES_FILE})
