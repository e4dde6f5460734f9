# The command-screen tests that load the demo scenarios (KouhoDemoWorld) and draw from the demo
# folder's pictures (SijiDemo*) read the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_cmdscreen MATCHING "KouhoDemoWorld|^SijiDemo")
