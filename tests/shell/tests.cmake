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
