# Checks on what the build produced.
# Both read the static libraries' objects; a build that makes no such libraries fails them loudly
# rather than leaving the checks out.
set(_symbol_checks_run FALSE)
if(TARGET hadou4_game AND TARGET hadou4_platform)
  get_target_property(_game_type hadou4_game TYPE)
  get_target_property(_platform_type hadou4_platform TYPE)
  if(_game_type STREQUAL "STATIC_LIBRARY" AND _platform_type STREQUAL "STATIC_LIBRARY")
    set(_symbol_checks_run TRUE)
    # Unity batches (HADOU4_UNITY) hold several sources an object: the checks read their members.
    set(_batches "")
    if(HADOU4_UNITY)
      set(_batches --batches ${PROJECT_BINARY_DIR}/unity/hadou4_game --batches ${PROJECT_BINARY_DIR}/unity/hadou4_platform)
    endif()
    add_test(NAME build_no_duplicate_symbols
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/duplicate_symbols.sh
                     $<TARGET_FILE:hadou4_game> $<TARGET_FILE:hadou4_platform>)
    # Calls point down in the built objects too: no symbol of a higher layer or tier, or of a folder
# higher in the order of its tier, is used.
    add_test(NAME build_layer_symbols
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/symbol_layers.sh ${_batches} ${PROJECT_SOURCE_DIR}/src
                     $<TARGET_FILE:hadou4_game> $<TARGET_FILE:hadou4_platform>)
    # Game state lives in core/'s registered records: no other writable variable but the allowed.
    add_test(NAME build_state_symbols
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/state_symbols.sh ${_batches} ${PROJECT_SOURCE_DIR}/src
                     ${CMAKE_CURRENT_LIST_DIR}/state_symbols.allow
                     $<TARGET_FILE:hadou4_game> $<TARGET_FILE:hadou4_platform>)
  endif()
endif()
if(NOT _symbol_checks_run)
  foreach(_check build_no_duplicate_symbols build_layer_symbols build_state_symbols)
    add_test(NAME ${_check}
             COMMAND sh -c "echo '${_check}: the game and platform libraries are not static, so their objects cannot be read' >&2; exit 1")
  endforeach()
endif()

add_test(NAME build_text_guard
         COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DGUARD=${HADOU4_TEXT_GUARD}
                 -DWORK=${PROJECT_BINARY_DIR}/text_guard_check -P ${CMAKE_CURRENT_LIST_DIR}/text_guard_check.cmake)

# Every registered test, the discovered ones included, runs under the tests' font configuration.
add_test(NAME build_tests_use_the_test_fonts
         COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                 -DFONT_ENV=${HADOU4_TEST_FONT_ENV} -P ${CMAKE_CURRENT_LIST_DIR}/test_fonts_check.cmake)

# Every test has a time limit, and HADOU4_TEST_TIMEOUT_SCALE multiplies them all when CTest runs.
add_test(NAME build_timeout_scale
         COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                 -P ${CMAKE_CURRENT_LIST_DIR}/timeout_scale_check.cmake)

# Includes point down: the check of the layers, tried on a small tree with planted includes and
# the ways of hiding one.
add_test(NAME build_layer_check_names_planted_includes
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/layer_check_test.sh)
# The check of the real tree: every include of src/ points down a layer or down the order of its
# tier, and no rule includes a screen.
add_test(NAME build_layers COMMAND ${CMAKE_CURRENT_LIST_DIR}/layer_check.sh ${PROJECT_SOURCE_DIR}/src)
# The symbol check, tried on a small tree compiled with planted uses of higher symbols.
add_test(NAME build_layer_symbols_names_planted_uses
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/symbol_layers_test.sh ${CMAKE_CXX_COMPILER})
# The state check, tried on a small tree compiled with planted variables outside core/.
add_test(NAME build_state_symbols_names_planted_variables
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/state_symbols_test.sh ${CMAKE_CXX_COMPILER})

# The format and tidy gates of scripts/test, tried on planted violations (scripts/deps installs the
# two tools).
find_program(HADOU4_CLANG_FORMAT clang-format)
find_program(HADOU4_CLANG_TIDY clang-tidy)
if(HADOU4_CLANG_FORMAT AND HADOU4_CLANG_TIDY)
  add_test(NAME build_gates_fail_on_planted_violations
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/gates_test.sh ${PROJECT_BINARY_DIR})
endif()
