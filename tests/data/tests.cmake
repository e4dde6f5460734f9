# The whole-world tests of the data folder (their names hold "DemoWorld") run over the demo folder
# that the demodata checks write (their CTest fixture), found through HADOU4_DEMO_DIR.
if(NOT TARGET demodata OR NOT TARGET test_data)
  return()
endif()

set(HADOU4_DATA_DEMO_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/data_demo_world_properties.cmake)
file(WRITE ${HADOU4_DATA_DEMO_PROPERTIES_FILE} "
foreach(t IN LISTS test_data_TESTS)
  if(t MATCHES \"DemoWorld\")
    set_tests_properties(\${t} PROPERTIES
      FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_DATA_DEMO_PROPERTIES_FILE})
