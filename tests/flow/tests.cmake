# The whole-turn tests start games on the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_flow MATCHING "^(BattleKinds/TurnGame|TurnGame|SikouWorld|SenryakuWorld|WorldGame|SaveGame|TitleDemo|AyumiDemo|Damaged|Kessen|Demo/ZenkokuSoak|Demo/KassenSoak|Demo/TeitaiSoak|TwoGames)")

# One game of each scenario carries the planning and strategy soaks (tests/flow/world_game.h): its
# first half, its second half from the tables the first left, and the replay of its first turns
# each set up what the soaks' tests report, so CTest runs them first, and on their own with any of
# those tests.
set(file ${PROJECT_BINARY_DIR}/test_flow_world_game.cmake)
file(WRITE ${file} "foreach(n 1 2 3)
  set(game \"WorldGame\${n}.*\")
  list(FIND test_flow_TESTS \"\${game}\" at)
  if(at GREATER -1)
    set_tests_properties(\"\${game}\" PROPERTIES FIXTURES_SETUP world_game_\${n})
    set_tests_properties(\"WorldGame\${n}Late.*\" PROPERTIES FIXTURES_SETUP world_game_\${n}_late
                         FIXTURES_REQUIRED \"demodata_folder;world_game_\${n}\")
    set_tests_properties(\"WorldGameReplay\${n}.*\" PROPERTIES FIXTURES_SETUP world_game_\${n}_replay
                         FIXTURES_REQUIRED \"demodata_folder;world_game_\${n}\")
    set_tests_properties(\"SikouWorld\${n}.PlanTurnsFirstHalf\" \"SenryakuWorld\${n}.*\" PROPERTIES
                         FIXTURES_REQUIRED \"demodata_folder;world_game_\${n}\")
    set_tests_properties(\"SikouWorld\${n}.PlanTurnsSecondHalf\" \"SenryakuWorld\${n}Late.*\" PROPERTIES
                         FIXTURES_REQUIRED \"demodata_folder;world_game_\${n}_late\")
    set_tests_properties(\"SikouWorldDeterminism\${n}.*\" \"SenryakuWorldDeterminism\${n}.*\" PROPERTIES
                         FIXTURES_REQUIRED \"demodata_folder;world_game_\${n}_replay\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})

# The battle soak plays many turns of each demo scenario in the all-computer mode, a case at a
# time: slow, and given a time limit of its own. cmake/test_late gives every discovered test the
# common limit once all are registered; this file is read after that one.
string(APPEND HADOU4_SLOW_TESTS "|(^|/)KassenSoak\\.")
set(file ${PROJECT_BINARY_DIR}/test_flow_kassen_soak_timeout.cmake)
file(WRITE ${file} "include(\"${PROJECT_SOURCE_DIR}/tests/support/timeout_scale.cmake\")
math(EXPR _limit \"1500 * \${HADOU4_TIMEOUT_SCALE}\")
foreach(t IN LISTS test_flow_TESTS)
  if(t MATCHES [=[^Demo/KassenSoak\\.]=])
    set_tests_properties(\${t} PROPERTIES TIMEOUT \${_limit})
  endif()
endforeach()
")
cmake_language(DEFER CALL set_property DIRECTORY ${PROJECT_SOURCE_DIR}/cmake/test_late APPEND PROPERTY
               TEST_INCLUDE_FILES ${file})

# The stall check plays the demo scenarios' new games through the real screens with the player's
# house on an autopilot, each case in an entry of its own: slow, with the whole-game time limit.
string(APPEND HADOU4_SLOW_TESTS "|(^|/)TeitaiSoak\\.")
string(APPEND HADOU4_LONG_TESTS "|(^|/)TeitaiSoak\\.")
