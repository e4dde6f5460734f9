# The slide tests load the demo slide pictures, painted by the demo data tool's own module; the
# real-window run of the opening writes the whole demo folder with the tool itself.
if(TARGET test_shell)
  target_sources(test_shell PRIVATE
    ${PROJECT_SOURCE_DIR}/tools/demodata/slides.cpp
    ${PROJECT_SOURCE_DIR}/tools/demodata/picture_canvas.cpp)
  target_include_directories(test_shell PRIVATE ${PROJECT_SOURCE_DIR}/tools/demodata)
  if(TARGET demodata)
    add_dependencies(test_shell demodata)
    target_compile_definitions(test_shell PRIVATE HADOU4_DEMODATA_TOOL="$<TARGET_FILE:demodata>")
  endif()
endif()

# The opening on the real back-end, in a window on the X display scripts/test starts (skipped
# without one). SDL's X11 libraries keep a few blocks past SDL_Quit in modules it has unloaded,
# which no suppression can name, so leaks are not checked in this run; every other test checks
# them.
if(TARGET test_shell)
  add_test(NAME e2e_slide_real_window COMMAND test_shell --gtest_filter=SlideRealTest.*)
  set_tests_properties(e2e_slide_real_window PROPERTIES
    TIMEOUT 300
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
    ENVIRONMENT "HADOU4_SLIDE_REAL_WINDOW=1;SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endif()
