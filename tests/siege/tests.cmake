# The siege tests that draw from the demo folder's pictures (SiegeDemo*) or load its scenarios
# read the folder that the demo data fixture writes (tests/demodata/tests.cmake).
if(NOT TARGET demodata OR NOT TARGET test_siege)
  return()
endif()

set(HADOU4_SIEGE_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/siege_test_properties.cmake)
file(WRITE ${HADOU4_SIEGE_PROPERTIES_FILE} "
foreach(t IN LISTS test_siege_TESTS)
  if(t MATCHES \"^(Scenarios/)?SiegeDemo\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_SIEGE_PROPERTIES_FILE})
