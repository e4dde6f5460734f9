# The update-phase tests that play the demo scenarios (the soak, the silent deciders) read the folder
# that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_update)
