# The demo sounds are written through the demo data library; the tests also run the headless
# driver with --audio on a demo folder the tool writes.
if(TARGET test_demosound AND TARGET hadou4_demodata)
  target_link_libraries(test_demosound PRIVATE hadou4_demodata)
  if(TARGET hadou4_headless)
    add_dependencies(test_demosound hadou4_headless)
    target_compile_definitions(test_demosound PRIVATE HADOU4_HEADLESS_DRIVER="$<TARGET_FILE:hadou4_headless>")
  endif()
  if(TARGET demodata)
    add_dependencies(test_demosound demodata)
    target_compile_definitions(test_demosound PRIVATE HADOU4_DEMODATA_TOOL="$<TARGET_FILE:demodata>")
  endif()
endif()
