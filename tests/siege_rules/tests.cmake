# The whole-world siege run reads the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_siege_rules)
