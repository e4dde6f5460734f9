# The whole-turn tests start games on the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_flow MATCHING "^(BattleKinds/TurnGame|TurnGame|SikouWorld|SenryakuWorld|SaveGame|TitleDemo|AyumiDemo|Damaged|Kessen|Demo/ZenkokuSoak|Demo/KassenSoak|Demo/TeitaiSoak|TwoGames)")

# The later half of each scenario's fifty strategy turns, and of its fifty planning turns, starts
# from the tables its first half leaves: CTest runs the first half before it.
set(file ${PROJECT_BINARY_DIR}/test_flow_halves_order.cmake)
file(WRITE ${file} "foreach(n 1 2 3)
  list(FIND test_flow_TESTS \"SenryakuWorld\${n}Late.*\" at)
  if(at GREATER -1)
    set_tests_properties(\"SenryakuWorld\${n}Late.*\" PROPERTIES DEPENDS \"SenryakuWorld\${n}.*\")
  endif()
  list(FIND test_flow_TESTS \"SikouWorld\${n}.PlanTurnsSecondHalf\" at)
  if(at GREATER -1)
    set_tests_properties(\"SikouWorld\${n}.PlanTurnsSecondHalf\" PROPERTIES DEPENDS \"SikouWorld\${n}.PlanTurnsFirstHalf\")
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
