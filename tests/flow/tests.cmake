# The whole-turn tests start games on the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_flow MATCHING "^(TurnGame|SikouWorld|SenryakuWorld|SaveGame|TitleDemo|AyumiDemo|Damaged|Kessen|Demo/ZenkokuSoak)")

# The later half of each scenario's fifty strategy turns starts from the tables its first half
# leaves: CTest runs the first half before it.
set(file ${PROJECT_BINARY_DIR}/test_flow_senryaku_order.cmake)
file(WRITE ${file} "foreach(n 1 2 3)
  list(FIND test_flow_TESTS \"SenryakuWorld\${n}Late.*\" at)
  if(at GREATER -1)
    set_tests_properties(\"SenryakuWorld\${n}Late.*\" PROPERTIES DEPENDS \"SenryakuWorld\${n}.*\")
  endif()
endforeach()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
