# The map's checks on the demo folder (MapDemo*) read the folder that the demo data fixture writes.
if(NOT TARGET test_map)
  return()
endif()
if(TARGET demodata)
  set(HADOU4_MAP_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/map_test_properties.cmake)
  file(WRITE ${HADOU4_MAP_PROPERTIES_FILE} "
foreach(t IN LISTS test_map_TESTS)
  if(t MATCHES \"^MapDemo\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_MAP_PROPERTIES_FILE})
endif()
