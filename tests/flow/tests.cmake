# The whole-turn tests start games on the folder that the demo data fixture writes
# (tests/demodata/tests.cmake).
if(NOT TARGET demodata OR NOT TARGET test_flow)
  return()
endif()

set(HADOU4_FLOW_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/flow_test_properties.cmake)
file(WRITE ${HADOU4_FLOW_PROPERTIES_FILE} "
foreach(t IN LISTS test_flow_TESTS)
  if(t MATCHES \"^(TurnGame|SaveGame|TitleDemo|AyumiDemo|Damaged)\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_FLOW_PROPERTIES_FILE})
