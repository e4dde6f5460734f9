# The battle AI's tests that play a battle on the demo world read the folder the demo data
# fixture writes (tests/demodata/tests.cmake).
hadou4_tests_on_demo_folder(test_battle_ai MATCHING "^BattleDemo")
