# The headless driver's own pieces (the data copy, the command line, the input script, the frame
# timings) are compiled into its test executable.
if(TARGET test_headless)
  target_sources(test_headless PRIVATE
    ${PROJECT_SOURCE_DIR}/tools/headless/headless_bench.cpp
    ${PROJECT_SOURCE_DIR}/tools/headless/headless_data.cpp
    ${PROJECT_SOURCE_DIR}/tools/headless/headless_events.cpp
    ${PROJECT_SOURCE_DIR}/tools/headless/headless_options.cpp)
  target_include_directories(test_headless PRIVATE ${PROJECT_SOURCE_DIR}/tools/headless)
endif()
