# The whole-turn tests start games on the folder that the demo data fixture writes.
hadou4_tests_on_demo_folder(test_flow MATCHING "^(TurnGame|SikouWorld|SaveGame|TitleDemo|AyumiDemo|Damaged|Kessen)")
