# Targets. Sources are gathered per folder, so adding a file to a subsystem needs no edit here.

# --- platform: our stand-in for the desktop platform (UTF-8, knows nothing of the game) ---
file(GLOB HADOU4_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/headless/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
add_library(hadou4_platform STATIC ${HADOU4_PLATFORM_SOURCES})
target_include_directories(hadou4_platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(hadou4_platform
  PRIVATE PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::PNG
  PUBLIC Threads::Threads)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(hadou4_platform PRIVATE HADOU4_RELEASE=1)
elseif(HADOU4_SANITIZE)
  # Every frame of every test is composed by the surfaces' row loops: optimised, with vectorised
  # loops, even in the sanitizer build, and its plain comparison and copy loops kept as loops (as
  # calls of memcmp or memcpy the sanitizer would check their ranges again at every row).
  set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/surface.cpp PROPERTIES
                              COMPILE_OPTIONS "-O3;-fno-tree-loop-distribute-patterns")
endif()

# The text guard (src/core/text_guard.h) comes first in every game, tool and test source: it
# makes byte-wise searches of the CP932 texts a compile error. Tests take GoogleTest in before it,
# whose own headers use one of those searches.
set(HADOU4_TEXT_GUARD ${PROJECT_SOURCE_DIR}/src/core/text_guard.h)
function(hadou4_text_guard target)
  target_compile_options(${target} PRIVATE "SHELL:-include ${HADOU4_TEXT_GUARD}")
endfunction()
function(hadou4_test_text_guard target)
  target_compile_options(${target} PRIVATE "SHELL:-include gtest/gtest.h" "SHELL:-include ${HADOU4_TEXT_GUARD}")
endfunction()

# The test programs' precompiled header (HADOU4_TEST_PCH): the two headers every test source takes
# first, GoogleTest's being most of a test source's compile time. The first program over the game
# builds it and the others reuse it, all compiled with the same flags (GCC refuses a header built
# with other flags, an error here as -Winvalid-pch is one); the platform's tests, plain UTF-8
# without the guard, have their own of GoogleTest alone.
function(hadou4_test_pch)
  set(owner "")
  foreach(target ${ARGN})
    if(target STREQUAL "test_platform")
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    list(REMOVE_ITEM options "SHELL:-include gtest/gtest.h" "SHELL:-include ${HADOU4_TEXT_GUARD}")
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options})
    if(owner STREQUAL "")
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${HADOU4_TEXT_GUARD})
      set(owner ${target})
    else()
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

# Every test runs under the tests' own font configuration (tests/fonts.conf.in, its cache in the
# build tree): only the IPA fonts, so no other installed Japanese font changes what a test sees.
# It is set in ENVIRONMENT_MODIFICATION, which the per-folder ENVIRONMENT settings leave alone,
# from a file CTest reads after every discovered list (gtest_discover_tests would split a list
# given in its PROPERTIES).
set(HADOU4_TEST_FONTCONFIG ${PROJECT_BINARY_DIR}/test_fonts/fonts.conf)
set(HADOU4_TEST_FONT_CACHE ${PROJECT_BINARY_DIR}/test_fonts/cache)
configure_file(${PROJECT_SOURCE_DIR}/tests/fonts.conf.in ${HADOU4_TEST_FONTCONFIG} @ONLY)
set(HADOU4_TEST_FONT_ENV "FONTCONFIG_FILE=set:${HADOU4_TEST_FONTCONFIG}")
# Called once all tests are registered, with the targets whose tests are discovered.
function(hadou4_test_fonts)
  set(text "")
  foreach(target ${ARGN})
    string(APPEND text "if(${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION \"${HADOU4_TEST_FONT_ENV}\")
endif()
")
  endforeach()
  set(props ${PROJECT_BINARY_DIR}/test_fonts/test_properties.cmake)
  file(WRITE ${props} "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION "${HADOU4_TEST_FONT_ENV}")
  endif()
endfunction()

# The environment of the discovered tests, set from a file CTest reads after their lists:
# gtest_discover_tests would keep only the first variable of a list given in its PROPERTIES.
# Called before the per-folder tests.cmake files, whose own settings for some tests come later.
function(hadou4_test_environment env)
  set(text "")
  foreach(target ${ARGN})
    string(APPEND text "if(${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")
endif()
")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/test_environment.cmake)
  file(WRITE ${file} "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# The discovered tests of `target` that read the demo folder the demo data fixture writes
# (tests/demodata/tests.cmake): the fixture and the folder, from a file CTest reads after the
# discovered list. MATCHING takes only the tests whose names match the regular expression given.
# Called from a folder's tests.cmake, after hadou4_test_environment.
function(hadou4_tests_on_demo_folder target)
  cmake_parse_arguments(arg "" "MATCHING" "" ${ARGN})
  if(NOT TARGET demodata OR NOT TARGET ${target})
    return()
  endif()
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HADOU4_DEMO_DIR=${PROJECT_BINARY_DIR}/demodata_test/run1")
  set(properties "FIXTURES_REQUIRED demodata_folder ENVIRONMENT \"${env}\"")
  if(arg_MATCHING)
    set(text "foreach(t IN LISTS ${target}_TESTS)
  if(t MATCHES [=[${arg_MATCHING}]=])
    set_tests_properties(\${t} PROPERTIES ${properties})
  endif()
endforeach()
")
  else()
    set(text "if(${target}_TESTS)
  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})
endif()
")
  endif()
  set(file ${PROJECT_BINARY_DIR}/${target}_demo_properties.cmake)
  file(WRITE ${file} "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# The time limit of a test, in seconds, before HADOU4_TEST_TIMEOUT_SCALE multiplies it
# (tests/support/timeout_scale.cmake): every discovered test has it, and a test added with add_test
# that was given no TIMEOUT of its own.
set(HADOU4_TEST_TIMEOUT 300)
# The slow tests, by name (a discovered test's name begins with its suite's): the soaks, the
# twelve-turn games, the diplomacy walk and the command screens' walks over
# the whole demo world, the end-to-end runs (the headless driver's and the game's) and the runs on a
# real window. They carry the label slow, so `ctest -LE slow` runs the others.
set(HADOU4_SLOW_TESTS
    "(^|/)(KousinSoak|KousinSoakDeterminism|SikouWorld[0-9]|SikouWorldDeterminism[0-9]|SenryakuWorld[0-9](Late)?|SenryakuWorldDeterminism[0-9]|WorldGame[0-9](Late)?|WorldGameReplay[0-9]|SyuufukuSoak|TurnGameScenario|TurnGameTest|E2eNewGame|E2eFieldBattle|E2eFocusSwitch|E2eSiege|E2eBougyoModoru|AudioRunTest|SlideRealTest|GaikouDemoWalk|GunbiWorld|GunbiReplayAll|NaiseiDemoReplayAll|GaikouDemoReplayAll)\\.|^e2e_|_headless_shot$")
# The whole-game tests, by name: each plays many turns of a scenario (or of every scenario) through
# the frame loop with every battle fought, and takes minutes under the sanitizers on a busy machine,
# so their time limit is HADOU4_LONG_TEST_TIMEOUT instead (before the scale multiplies it).
set(HADOU4_LONG_TESTS
    "(^|/)(KousinSoak|KousinSoakDeterminism|SikouWorld[0-9]|SikouWorldDeterminism[0-9]|SenryakuWorld[0-9](Late)?|SenryakuWorldDeterminism[0-9]|WorldGame[0-9](Late)?|WorldGameReplay[0-9]|ZenkokuSoak|GunbiWorld)\\.")
set(HADOU4_LONG_TEST_TIMEOUT 1500)
# Called once all tests are registered, with the targets whose tests are discovered: every test's
# time limit, multiplied when CTest lists the tests, and the slow label, from a file CTest reads
# after every test (cmake/test_late).
function(hadou4_test_late_properties)
  list(TRANSFORM ARGN APPEND _TESTS OUTPUT_VARIABLE lists)
  set(text "include(\"${PROJECT_SOURCE_DIR}/tests/support/timeout_scale.cmake\")
math(EXPR _limit \"${HADOU4_TEST_TIMEOUT} * \${HADOU4_TIMEOUT_SCALE}\")
math(EXPR _long_limit \"${HADOU4_LONG_TEST_TIMEOUT} * \${HADOU4_TIMEOUT_SCALE}\")
set(_slow \"\")
set(_long \"\")
foreach(_list IN ITEMS ${lists})
  if(\${_list})
    set_tests_properties(\${\${_list}} PROPERTIES TIMEOUT \${_limit})
    foreach(_t IN LISTS \${_list})
      if(_t MATCHES [=[${HADOU4_SLOW_TESTS}]=])
        list(APPEND _slow \"\${_t}\")
      endif()
      if(_t MATCHES [=[${HADOU4_LONG_TESTS}]=])
        list(APPEND _long \"\${_t}\")
      endif()
    endforeach()
  endif()
endforeach()
if(_long)
  set_tests_properties(\${_long} PROPERTIES TIMEOUT \${_long_limit})
endif()
")
  get_property(tests DIRECTORY PROPERTY TESTS)
  set(bases "")
  set(slow "")
  foreach(test ${tests})
    get_test_property(${test} TIMEOUT base)
    if(NOT base)
      set(base ${HADOU4_TEST_TIMEOUT})
    endif()
    list(APPEND bases ${base})
    list(APPEND tests_${base} ${test})
    if(test MATCHES "${HADOU4_SLOW_TESTS}")
      list(APPEND slow ${test})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES bases)
  foreach(base ${bases})
    string(APPEND text "math(EXPR _limit \"${base} * \${HADOU4_TIMEOUT_SCALE}\")
set_tests_properties(${tests_${base}} PROPERTIES TIMEOUT \${_limit})
")
  endforeach()
  string(APPEND text "if(_slow)
  set_tests_properties(\${_slow} PROPERTIES LABELS slow)
endif()
")
  if(slow)
    string(APPEND text "set_tests_properties(${slow} PROPERTIES LABELS slow)\n")
  endif()
  set(HADOU4_TEST_LATE_FILE ${PROJECT_BINARY_DIR}/test_late/properties.cmake)
  file(WRITE ${HADOU4_TEST_LATE_FILE} "${text}")
  add_subdirectory(${PROJECT_SOURCE_DIR}/cmake/test_late ${PROJECT_BINARY_DIR}/test_late)
endfunction()

if(HADOU4_TSAN)
  # The ThreadSanitizer build checks only the threaded sound path.
  include(${PROJECT_SOURCE_DIR}/cmake/Hadou4Tsan.cmake OPTIONAL)
  return()
endif()

# --- game: every subsystem of the game, compiled with CP932 texts ---
# While a part of the tree has no sources yet its target is skipped, so the build stays green
# from the first commit on.
file(GLOB HADOU4_GAME_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*/*.cpp)
list(FILTER HADOU4_GAME_SOURCES EXCLUDE REGEX "/src/platform/")
if(HADOU4_GAME_SOURCES)
  add_library(hadou4_game STATIC ${HADOU4_GAME_SOURCES})
  hadou4_text_guard(hadou4_game)
else()
  # No game code yet: an interface library keeps the flags and the link to the platform, so
  # everything that links hadou4_game still configures.
  add_library(hadou4_game INTERFACE)
endif()
get_target_property(HADOU4_GAME_TYPE hadou4_game TYPE)
if(HADOU4_GAME_TYPE STREQUAL "INTERFACE_LIBRARY")
  set(HADOU4_GAME_SCOPE INTERFACE)
else()
  set(HADOU4_GAME_SCOPE PUBLIC)
endif()
target_include_directories(hadou4_game ${HADOU4_GAME_SCOPE} ${PROJECT_SOURCE_DIR}/src)
target_compile_options(hadou4_game ${HADOU4_GAME_SCOPE} ${HADOU4_CP932_FLAGS})
target_link_libraries(hadou4_game ${HADOU4_GAME_SCOPE} hadou4_platform)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(hadou4_game ${HADOU4_GAME_SCOPE} HADOU4_RELEASE=1)
endif()

file(GLOB HADOU4_MAIN_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/main.cpp)
if(HADOU4_MAIN_SOURCES)
  add_executable(hadou4 ${HADOU4_MAIN_SOURCES})
  target_link_libraries(hadou4 PRIVATE hadou4_game)
  hadou4_text_guard(hadou4)
endif()

# --- tools: each a library (the pieces its tests link) and its program ---
# The headless driver: the data copy, the command line, the input script, the timings and the
# sound output; the program (headless_main.cpp) runs the game loop over them.
file(GLOB HADOU4_HEADLESS_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/headless/*.cpp)
list(FILTER HADOU4_HEADLESS_SOURCES EXCLUDE REGEX "/headless_main\\.cpp$")
if(HADOU4_HEADLESS_SOURCES)
  add_library(hadou4_headless_driver STATIC ${HADOU4_HEADLESS_SOURCES})
  target_include_directories(hadou4_headless_driver PUBLIC ${PROJECT_SOURCE_DIR}/tools/headless)
  target_link_libraries(hadou4_headless_driver PUBLIC hadou4_game)
  hadou4_text_guard(hadou4_headless_driver)
  add_executable(hadou4_headless ${PROJECT_SOURCE_DIR}/tools/headless/headless_main.cpp)
  target_link_libraries(hadou4_headless PRIVATE hadou4_headless_driver)
  hadou4_text_guard(hadou4_headless)
endif()

# The demo data writer: the world, sounds, pictures and slides, and the rules the world is built
# to (the demo data checks hold the files to them); the program is a thin main.
file(GLOB HADOU4_DEMODATA_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/demodata/*.cpp)
list(FILTER HADOU4_DEMODATA_SOURCES EXCLUDE REGEX "/demodata_main\\.cpp$")
if(HADOU4_DEMODATA_SOURCES)
  add_library(hadou4_demodata STATIC ${HADOU4_DEMODATA_SOURCES})
  target_include_directories(hadou4_demodata PUBLIC ${PROJECT_SOURCE_DIR}/tools/demodata)
  target_link_libraries(hadou4_demodata PUBLIC hadou4_game)
  hadou4_text_guard(hadou4_demodata)
  # The writer paints a few hundred pictures in every test run: optimised even in the dev build.
  target_compile_options(hadou4_demodata PRIVATE -O2)
  add_executable(demodata ${PROJECT_SOURCE_DIR}/tools/demodata/demodata_main.cpp)
  hadou4_text_guard(demodata)
  if(HADOU4_SANITIZE)
    # Every test run writes the demo folder twice with the program: its own code is compiled a
    # second time without the sanitizers' checks, which the library the tests link keeps.
    add_library(hadou4_demodata_plain STATIC ${HADOU4_DEMODATA_SOURCES})
    target_include_directories(hadou4_demodata_plain PUBLIC ${PROJECT_SOURCE_DIR}/tools/demodata)
    target_link_libraries(hadou4_demodata_plain PUBLIC hadou4_game)
    hadou4_text_guard(hadou4_demodata_plain)
    target_compile_options(hadou4_demodata_plain PRIVATE -O2 -fno-sanitize=all)
    target_link_libraries(demodata PRIVATE hadou4_demodata_plain)
  else()
    target_link_libraries(demodata PRIVATE hadou4_demodata)
  endif()
endif()

# The update-phase soak (the game started on a demo folder, its update phases driven with an
# answerer, the invariants of the raw tables) and the screenless field-battle driver: no GoogleTest
# in them, so the soak tests and the benchmarks share them.
if(HADOU4_TESTS OR HADOU4_BENCH)
  add_library(hadou4_update_soak STATIC ${PROJECT_SOURCE_DIR}/tests/support/kousin_soak.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/kousin_soak_busyo.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/kousin_soak_turn.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/kousin_soak_teitai.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/yasen_sikou_driver.cpp
                                        ${PROJECT_SOURCE_DIR}/tests/support/yasen_gamen_driver.cpp)
  target_include_directories(hadou4_update_soak PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(hadou4_update_soak PUBLIC hadou4_game)
  hadou4_text_guard(hadou4_update_soak)
endif()

# --- tests: one executable per folder under tests/, over the test support of tests/support ---
if(HADOU4_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)

  # The test support every test executable links: the demo-folder lookup and the golden-picture
  # compare (plain UTF-8 over the platform, so the platform tests link it too). Its headers also
  # hold the shared header-only fixtures (temporary folders, WAV images).
  add_library(hadou4_test_support STATIC
    ${PROJECT_SOURCE_DIR}/tests/support/demo_dir.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/golden.cpp)
  target_include_directories(hadou4_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(hadou4_test_support PUBLIC hadou4_platform GTest::gtest)
  target_compile_definitions(hadou4_test_support PRIVATE
    HADOU4_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HADOU4_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The golden compare as a program, for the checks that run outside a test executable (the
  # headless driver's shots): hadou4_golden_compare NAME FILE.png.
  add_executable(hadou4_golden_compare ${PROJECT_SOURCE_DIR}/tests/support/golden_compare_main.cpp)
  target_link_libraries(hadou4_golden_compare PRIVATE hadou4_test_support)
  # The small worlds built in code that the rules tests share (game code: CP932 texts), and the
  # main of every test program over the game, whose listener fails a test on a debug-hook call it
  # did not expect (tests/support/hook_expect.h).
  add_library(hadou4_test_world STATIC ${PROJECT_SOURCE_DIR}/tests/support/fixture_world.cpp
                                       ${PROJECT_SOURCE_DIR}/tests/support/hook_expect.cpp
                                       ${PROJECT_SOURCE_DIR}/tests/support/jinji_sikou.cpp
                                       ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(hadou4_test_world PUBLIC hadou4_game hadou4_test_support hadou4_update_soak)
  # The placement decisions' small world (castle lords, residences, fief transfers).
  target_sources(hadou4_test_world PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sikou_haiti_world.cpp)
  hadou4_test_text_guard(hadou4_test_world)
  # The dialog test kit of the command screens and the command-path harness over the headless
  # driver's loop (game code: CP932 texts).
  add_library(hadou4_test_dialog STATIC ${PROJECT_SOURCE_DIR}/tests/support/dialog_kit.cpp)
  target_link_libraries(hadou4_test_dialog PUBLIC hadou4_game hadou4_test_support hadou4_update_soak GTest::gtest)
  hadou4_test_text_guard(hadou4_test_dialog)
  # The command-path harness: a command walked through the headless driver's loop in-process, its
  # events file replayed through the driver's program.
  if(TARGET hadou4_headless_driver)
    add_library(hadou4_test_replay STATIC ${PROJECT_SOURCE_DIR}/tests/support/command_path.cpp)
    target_link_libraries(hadou4_test_replay PUBLIC hadou4_test_dialog hadou4_headless_driver)
    target_compile_definitions(hadou4_test_replay PRIVATE
      HADOU4_BINARY_DIR="${PROJECT_BINARY_DIR}"
      HADOU4_HEADLESS_BIN="$<TARGET_FILE:hadou4_headless>")
    hadou4_test_text_guard(hadou4_test_replay)
  endif()

  # One CTest entry per test suite of a test program, listed after each build of the program
  # (cmake/gtest_suites.cmake): a suite's cases run in one process, so the sanitizers' start-up of
  # a large program is paid once a suite, not once a case. A case that needs a process of its own
  # (the real back-end's environment, apart from its suite's), or that runs long enough to be
  # worth running beside the other cases of its suite (the twelve-turn games, the soaks of a
  # hundred phases, the diplomacy walks and the command screens' walks over the whole demo world,
  # the halves of the planning's fifty-turn games), matches HADOU4_TESTS_ALONE and has an entry of
  # its own.
  set(HADOU4_TESTS_ALONE "RealBackEnd|TwelveTurns|HundredPhases|GaikouDemoWalk|WholeWorld|ReplayAll|PlanTurns|StallCheck")
  function(hadou4_test_suites target)
    set(base ${PROJECT_BINARY_DIR}/${target}_suites)
    add_custom_command(TARGET ${target} POST_BUILD
      BYPRODUCTS ${base}.cmake
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DTARGET=${target}
              -DWORKDIR=${PROJECT_BINARY_DIR} -DALONE=${HADOU4_TESTS_ALONE} -DOUT=${base}.cmake
              -P ${PROJECT_SOURCE_DIR}/cmake/gtest_suites.cmake
      VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/gtest_suites.cmake)
    file(WRITE ${base}_include.cmake "if(EXISTS \"${base}.cmake\")
  include(\"${base}.cmake\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
  endfunction()

  file(GLOB HADOU4_TEST_DIRS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/*)
  set(HADOU4_DISCOVERED_TEST_TARGETS "")
  foreach(dir ${HADOU4_TEST_DIRS})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(folder ${dir} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources OR folder STREQUAL "support")
      continue()
    endif()
    set(target test_${folder})
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(folder STREQUAL "platform")
      target_link_libraries(${target} PRIVATE hadou4_test_support hadou4_platform GTest::gtest GTest::gtest_main)
    else()
      target_link_libraries(${target} PRIVATE hadou4_test_dialog hadou4_test_world hadou4_test_support hadou4_game
                                              GTest::gtest)
      hadou4_test_text_guard(${target})
    endif()
    target_compile_definitions(${target} PRIVATE
      HADOU4_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      HADOU4_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # The test bodies unoptimised: their assertions cost the optimiser several times what they
    # cost to run, and the time of a test is spent in the game code it calls.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${target} PRIVATE -O0)
    endif()
    hadou4_test_suites(${target})
    list(APPEND HADOU4_DISCOVERED_TEST_TARGETS ${target})
  endforeach()
  hadou4_test_environment("SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" ${HADOU4_DISCOVERED_TEST_TARGETS})
  # Extra CTest registrations (the demo data checks, the end-to-end runs, the real-window runs).
  file(GLOB HADOU4_TEST_CMAKE CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*/tests.cmake)
  foreach(f ${HADOU4_TEST_CMAKE})
    include(${f})
  endforeach()
  hadou4_test_fonts(${HADOU4_DISCOVERED_TEST_TARGETS})
  hadou4_test_late_properties(${HADOU4_DISCOVERED_TEST_TARGETS})
  if(HADOU4_TEST_PCH)
    hadou4_test_pch(${HADOU4_DISCOVERED_TEST_TARGETS})
  endif()
endif()

# --- benchmarks: one Google Benchmark program per area, bench/<area>_bench.cpp -> hadou4_bench_<area> ---
# They write the demo world (the scenarios and map tables of tools/demodata) into a folder of their
# own, so they need no data folder made beforehand.
if(HADOU4_BENCH)
  find_package(benchmark REQUIRED)
  file(GLOB HADOU4_BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*_bench.cpp)
  # Every benchmark program and what it links, and nothing else (scripts/test builds this for its
  # smoke run of the benchmarks, scripts/bench-smoke).
  add_custom_target(hadou4_benchmarks)
  foreach(source ${HADOU4_BENCH_SOURCES})
    get_filename_component(area ${source} NAME_WE)
    string(REGEX REPLACE "_bench$" "" area ${area})
    set(target hadou4_bench_${area})
    add_executable(${target} ${source})
    # The benchmarks write the demo world they measure: the demo tool is a library they link.
    target_link_libraries(${target} PRIVATE hadou4_demodata hadou4_update_soak benchmark::benchmark
                                            benchmark::benchmark_main)
    hadou4_text_guard(${target})
    add_dependencies(hadou4_benchmarks ${target})
  endforeach()
endif()

# In the sanitizer build only the game and platform libraries keep full debug information, which
# the build checks read (the source of each variable and symbol of a batch, tests/build/); the test
# programs, their support and the tools keep line tables (-g1), all a sanitizer's report and a
# backtrace print (every frame's function, file and line), for about a sixth less compile time.
if(HADOU4_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(target hadou4 hadou4_headless_driver hadou4_headless hadou4_demodata hadou4_demodata_plain demodata
                 hadou4_update_soak hadou4_test_support hadou4_golden_compare hadou4_test_world hadou4_test_dialog
                 hadou4_test_replay ${HADOU4_DISCOVERED_TEST_TARGETS})
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE -g1)
    endif()
  endforeach()
endif()

if(HADOU4_UNITY)
  hadou4_unity(hadou4_platform hadou4_game hadou4_headless_driver hadou4_demodata hadou4_demodata_plain
               hadou4_update_soak hadou4_test_support hadou4_test_world hadou4_test_dialog hadou4_test_replay
               ${HADOU4_DISCOVERED_TEST_TARGETS})
endif()
