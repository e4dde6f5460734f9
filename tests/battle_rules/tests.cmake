# The battle-rules tests that fight whole battles on the demo scenarios read the folder that the
# demo data fixture writes (tests/demodata/tests.cmake).
hadou4_tests_on_demo_folder(test_battle_rules MATCHING "^YasenDemoWorld")
