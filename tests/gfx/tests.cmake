# The tests that draw screens from the demo pictures (golden images, the real back-end) read the
# folder the demo data checks write first: this file, read after the discovered list of test_gfx,
# gives them the fixture and the folder. The real back-end runs under the X display scripts/test
# provides (it skips without one).
if(TARGET demodata AND TARGET test_gfx)
  set(HADOU4_GFX_DEMO ${PROJECT_BINARY_DIR}/demodata_test/run1)
  set(HADOU4_GFX_PROPERTIES_FILE ${PROJECT_BINARY_DIR}/gfx_test_properties.cmake)
  file(WRITE ${HADOU4_GFX_PROPERTIES_FILE} "
foreach(t IN LISTS test_gfx_TESTS)
  if(t MATCHES \"RealBackEnd\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_AUDIODRIVER=dummy\")
  elseif(t MATCHES \"^DemoScreen|^DemoPicture\")
    set_tests_properties(\${t} PROPERTIES FIXTURES_REQUIRED demodata_folder
      ENVIRONMENT \"HADOU4_DEMO_DIR=${HADOU4_GFX_DEMO};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HADOU4_GFX_PROPERTIES_FILE})
endif()

# The headless driver's shot of the opening over the demo pictures (gfx_demo_headless_shot) is
# registered with the other shots in tests/e2e/tests.cmake.
