# The traces' checks on the demo scenarios (the castle ranges, every writer over a planned world)
# read the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_tracelog)
