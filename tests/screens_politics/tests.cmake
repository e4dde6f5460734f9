# The politics and diplomacy screens' tests that load the demo world or draw from its pictures
# (NaiseiDemo*, GaikouDemo*, also behind a parameter prefix) read the folder the demo data fixture
# writes.
hadou4_tests_on_demo_folder(test_screens_politics MATCHING "(^|/)(NaiseiDemo|GaikouDemo)")
