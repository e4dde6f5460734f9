# The command-rule tests that load the demo scenarios read the folder that the demo data fixture
# writes, so that they run with every test run rather than only after scripts/demo.
hadou4_tests_on_demo_folder(test_commands)
