# The armaments and information screens' tests that play scenario 1 of the demo world through the
# dialog test kit (and the small worlds drawn with the demo folder's kits) read the folder that the
# demo data fixture writes (tests/demodata/tests.cmake).
if(NOT TARGET demodata OR NOT TARGET test_screens_military)
  return()
endif()

set(HADOU4_SCREENS_MILITARY_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/screens_military_test_properties.cmake)
file(WRITE ${HADOU4_SCREENS_MILITARY_PROPERTIES_FILE} "
foreach(t IN LISTS test_screens_military_TESTS)
  set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
    ENVIRONMENT \"HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_SCREENS_MILITARY_PROPERTIES_FILE})

# The command paths replayed through the headless driver's program.
if(TARGET hadou4_test_replay)
  target_link_libraries(test_screens_military PRIVATE hadou4_test_replay)
  add_dependencies(test_screens_military hadou4_headless)
endif()
