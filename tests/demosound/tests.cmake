# The demo sound module is compiled into its test executable, which also runs the headless
# driver with --audio on a demo folder the tool writes.
if(TARGET test_demosound)
  target_sources(test_demosound PRIVATE ${PROJECT_SOURCE_DIR}/tools/demodata/sounds.cpp
                 ${PROJECT_SOURCE_DIR}/tools/demodata/slides.cpp ${PROJECT_SOURCE_DIR}/tools/demodata/picture_canvas.cpp)
  target_include_directories(test_demosound PRIVATE ${PROJECT_SOURCE_DIR}/tools/demodata)
  if(TARGET hadou4_headless)
    add_dependencies(test_demosound hadou4_headless)
    target_compile_definitions(test_demosound PRIVATE HADOU4_HEADLESS_DRIVER="$<TARGET_FILE:hadou4_headless>")
  endif()
  if(TARGET demodata)
    add_dependencies(test_demosound demodata)
    target_compile_definitions(test_demosound PRIVATE HADOU4_DEMODATA_TOOL="$<TARGET_FILE:demodata>")
  endif()
endif()
