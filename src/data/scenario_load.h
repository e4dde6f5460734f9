// Scenario loading, the scenario pack and the scenario comment texts.
#pragma once

#include <cstdint>

#include "core/kuni_map.h"
#include "core/kuni_types.h"
#include "core/record_layout.h"
#include "core/scenario_types.h"
#include "core/siro_types.h"
#include "core/syscmt.h"

// ---- Scenarios --------------------------------------------------------------------------------

constexpr int SCENARIO_PACK_HEAD_LEN = 31;
// The first bytes of the scenario pack "Qov4s.dll"; nothing after them is read.
inline constexpr char kScenarioPackHead[] = "The ringed hegemonies4 scenario";
static_assert(sizeof(kScenarioPackHead) == SCENARIO_PACK_HEAD_LEN + 1);

// Zero-fills the scenario tables and marks the system record as holding no game.
void Scenario_Table_Clear();
// 1 when "Qov4s.dll" starts with the pack text; then 3 scenarios are offered. Otherwise shows
// the message and returns 0.
int Scenario_Pack_Check();
// Reads the three comment lines of scenario n (1 to 3) into its slots. 0 when its syscmt.dat is
// missing (nothing is shown), else 1.
int Scenario_Comment_Load(int n);
// Reads the castle and general rename tables of scenario n (1 to 5) and their counts. 0 when a
// record read is damaged (named to the player in a message box), else 1.
int Scenario_Kaimei_Load(int n);
// Reads the data files of scenario n (1 to 5) into the cleared tables, in the file order, checking
// each as it is read, and records n in the system record. 0 for a scenario number out of range,
// and 0 at the first damaged file (named to the player in a message box, with the record).
int Scenario_Files_Read(int n);
// The scenario the new-game screen chose, by the number of scenarios offered; 0 when none.
int Scenario_Bangou_Select();
