# The politics and diplomacy screens' tests that load the demo world or draw from its pictures
# (NaiseiDemo*, GaikouDemo*, also behind a parameter prefix) read the folder the demo data fixture
# writes.
hadou4_tests_on_demo_folder(test_screens_politics MATCHING "(^|/)(NaiseiDemo|GaikouDemo)")

# The command paths replayed through the headless driver's program.
if(TARGET hadou4_test_replay AND TARGET test_screens_politics)
  target_link_libraries(test_screens_politics PRIVATE hadou4_test_replay)
  add_dependencies(test_screens_politics hadou4_headless)
endif()
