# The tests that draw screens from the demo pictures (golden images, the real back-end), over the
# folder the demo data checks write first; their discovered copies skip without the folder.
if(TARGET demodata AND TARGET test_gfx)
  set(HADOU4_GFX_DEMO ${PROJECT_BINARY_DIR}/demodata_test/run1)
  add_test(NAME gfx_demo_screens COMMAND test_gfx --gtest_filter=DemoScreen*-*RealBackEnd)
  set_tests_properties(gfx_demo_screens PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    TIMEOUT 300
    ENVIRONMENT "HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  # The real back-end under the X display scripts/test provides (skipped without one); the X
  # and GL libraries keep a few allocations to the end, so leaks are not checked here.
  add_test(NAME gfx_demo_real_window COMMAND test_gfx --gtest_filter=*RealBackEnd)
  set_tests_properties(gfx_demo_real_window PROPERTIES
    FIXTURES_REQUIRED demodata_folder
    TIMEOUT 120
    ENVIRONMENT "HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endif()

if(TARGET demodata AND TARGET hadou4_headless)
  add_test(NAME gfx_demo_headless_shot
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:hadou4_headless>
                   -DDATA=${PROJECT_BINARY_DIR}/demodata_test/run1 -DWORK=${PROJECT_BINARY_DIR}/gfx_demo_shot
                   -P ${CMAKE_CURRENT_LIST_DIR}/demo_shot.cmake)
  set_tests_properties(gfx_demo_headless_shot PROPERTIES FIXTURES_REQUIRED demodata_folder TIMEOUT 120)
endif()
