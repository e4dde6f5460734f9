# The slide tests load the demo slide pictures, painted through the demo data library; the
# real-window run of the opening writes the whole demo folder with the tool itself.
if(TARGET test_shell AND TARGET hadou4_demodata)
  target_link_libraries(test_shell PRIVATE hadou4_demodata)
  if(TARGET demodata)
    add_dependencies(test_shell demodata)
    target_compile_definitions(test_shell PRIVATE HADOU4_DEMODATA_TOOL="$<TARGET_FILE:demodata>")
  endif()
endif()

# The opening on the real back-end, in a window on the X display scripts/test starts (skipped
# without one). Its window has the game's title, so it takes the display in turn with the
# real-window runs (resource lock game_window).
# The start-up, quit and data-check tests run the real start-up on the demo folder that the demo
# data fixture writes (tests/demodata/tests.cmake).
# This file, read after the discovered list of test_shell, gives them their environment.
if(TARGET test_shell)
  set(HADOU4_SHELL_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/shell_test_properties.cmake)
  file(WRITE ${HADOU4_SHELL_PROPERTIES_FILE} "
foreach(t IN LISTS test_shell_TESTS)
  if(t MATCHES \"^SlideRealTest\\\\.\")
    set_tests_properties(\${t} PROPERTIES RESOURCE_LOCK game_window
      ENVIRONMENT \"SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy\")
  elseif(t MATCHES \"^(StartupTest|QuitTest|MouseQuitTest|DataCheckTest)\\\\.\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1\")
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_SHELL_PROPERTIES_FILE})
endif()
