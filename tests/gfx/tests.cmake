# The demo pictures, written once by the demo data tool, and the tests that draw screens from
# them (golden images, the real back-end); their discovered copies skip without the folder.
if(TARGET demodata AND TARGET test_gfx)
  set(HADOU4_GFX_DEMO ${PROJECT_BINARY_DIR}/gfx_demo)
  add_test(NAME gfx_demo_pictures COMMAND demodata ${HADOU4_GFX_DEMO})
  set_tests_properties(gfx_demo_pictures PROPERTIES FIXTURES_SETUP gfx_demo TIMEOUT 300)
  add_test(NAME gfx_demo_screens COMMAND test_gfx --gtest_filter=DemoScreen*-*RealBackEnd)
  set_tests_properties(gfx_demo_screens PROPERTIES
    FIXTURES_REQUIRED gfx_demo
    TIMEOUT 300
    ENVIRONMENT "HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  # The real back-end under the X display scripts/test provides (skipped without one); the X
  # and GL libraries keep a few allocations to the end, so leaks are not checked here.
  add_test(NAME gfx_demo_real_window COMMAND test_gfx --gtest_filter=*RealBackEnd)
  set_tests_properties(gfx_demo_real_window PROPERTIES
    FIXTURES_REQUIRED gfx_demo
    TIMEOUT 120
    ENVIRONMENT "HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endif()
