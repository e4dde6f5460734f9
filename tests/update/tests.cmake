# The placement tests of the update phase build their worlds with the data tests' fixture.
if(TARGET test_update)
  target_sources(test_update PRIVATE ${PROJECT_SOURCE_DIR}/tests/data/fixture_world.cpp)
endif()
