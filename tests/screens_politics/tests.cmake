# The politics screens' tests that load the demo world (NaiseiDemo*) read the folder the demo data
# fixture writes (tests/demodata/tests.cmake).
if(NOT TARGET demodata OR NOT TARGET test_screens_politics)
  return()
endif()

set(HADOU4_SCREENS_POLITICS_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/screens_politics_test_properties.cmake)
file(WRITE ${HADOU4_SCREENS_POLITICS_PROPERTIES_FILE} "
foreach(t IN LISTS test_screens_politics_TESTS)
  if(t MATCHES \"NaiseiDemo\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_SCREENS_POLITICS_PROPERTIES_FILE})
