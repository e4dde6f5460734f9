# The map's checks on the demo folder (MapDemo*) read the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_map MATCHING "(^|/)MapDemo")
