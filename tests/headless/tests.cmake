# The headless driver's own pieces (the data copy, the command line, the input script, the frame
# timings) are tested through its library.
if(TARGET test_headless AND TARGET hadou4_headless_driver)
  target_link_libraries(test_headless PRIVATE hadou4_headless_driver)
endif()
