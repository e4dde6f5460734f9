# The ThreadSanitizer build: only the threaded sound path. The platform's audio tests and the
# sound tests, with the shared tables and debug hooks of core/ the sound code reads.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Of core/, only the sources whose objects the sound tests link: the library is static, so the
# linker takes these and no other of core/'s eighty, so compiling the rest under ThreadSanitizer
# bought nothing. Should the sound code come to use another of core/'s sources, the
# link names the symbol it misses; add that source here.
set(HADOU4_TSAN_GAME_SOURCES)
foreach(name ayumi_joutai debug_hook kassen ongaku_settei scenario_data siji_sagyou sys_joutai)
  list(APPEND HADOU4_TSAN_GAME_SOURCES ${PROJECT_SOURCE_DIR}/src/core/${name}.cpp)
endforeach()
file(GLOB HADOU4_TSAN_SOUND_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/sound/*.cpp)
add_library(hadou4_sound_tsan STATIC ${HADOU4_TSAN_SOUND_SOURCES} ${HADOU4_TSAN_GAME_SOURCES})
target_include_directories(hadou4_sound_tsan PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_options(hadou4_sound_tsan PUBLIC ${HADOU4_CP932_FLAGS})
target_link_libraries(hadou4_sound_tsan PUBLIC hadou4_platform)
hadou4_text_guard(hadou4_sound_tsan)

file(GLOB HADOU4_TSAN_PLATFORM_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/platform/audio_*_test.cpp)
add_executable(test_platform_audio ${HADOU4_TSAN_PLATFORM_TESTS})
target_link_libraries(test_platform_audio PRIVATE hadou4_platform GTest::gtest GTest::gtest_main)

file(GLOB HADOU4_TSAN_SOUND_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/sound/*.cpp)
# With the main of every test program over the game: a debug-hook call no test expected fails it.
add_executable(test_sound ${HADOU4_TSAN_SOUND_TESTS} ${PROJECT_SOURCE_DIR}/tests/support/hook_expect.cpp
                          ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(test_sound PRIVATE hadou4_sound_tsan GTest::gtest)
hadou4_test_text_guard(test_sound)

foreach(target test_platform_audio test_sound)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # A race report fails the test at once.
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1"
    DISCOVERY_TIMEOUT 60)
endforeach()
hadou4_test_fonts(test_platform_audio test_sound)
hadou4_test_late_properties(test_platform_audio test_sound)
